// The one place that turns the layouts' font faces into real fonts.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace platform::qt {

// The first call loads the font files the faces use; later calls only build the QFont.
// At a device pixel ratio of 1 the classic faces are their one-size bitmap look-alikes; above
// it, where a bitmap would be scaled up and blur, outline faces of about the same widths take
// over. Layouts measure with ratio 1, so labels sized to their text keep their size.
QFont toQFont(const Font& font, qreal devicePixelRatio = 1);

// The ratio of the sharpest screen, for widgets that draw their own text.
qreal screenPixelRatio();

}  // namespace platform::qt
