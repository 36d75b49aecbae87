// The one place that turns the layouts' font faces into real fonts.
#pragma once

#include <QFont>
#include <string_view>

#include "platform/font.h"

namespace platform::qt {

// The first call loads the font files the faces use; later calls only build the QFont.
// At a device pixel ratio of 1 the classic faces are their one-size bitmap look-alikes; above
// it, where a bitmap would be scaled up and blur, outline faces of about the same widths take
// over. Layouts measure with ratio 1, so labels sized to their text keep their size.
QFont toQFont(const Font& font, qreal devicePixelRatio = 1);

// The height of a line of text in the font toQFont gives, in pixels.
int lineHeight(const Font& font, qreal devicePixelRatio = 1);

// A text's natural width in pixels in the font toQFont gives. Labels are measured when their
// text changes and again at every paint, and shaping a text costs far more than looking it
// up: each width is worked out once, and the texts seen are few.
int textWidth(const Font& font, qreal devicePixelRatio, std::string_view text);

// The ratio of the sharpest screen, for widgets that draw their own text.
qreal screenPixelRatio();

}  // namespace platform::qt
