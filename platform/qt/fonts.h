// The one place that turns the layouts' font faces into real fonts.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace platform::qt {

// The first call loads the font files the faces use; later calls only build the QFont.
QFont toQFont(const Font& font);

}  // namespace platform::qt
