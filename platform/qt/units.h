// Conversions between the model's units (twips, platform colours) and Qt's (pixels, QColor).
#pragma once

#include <QColor>
#include <QRect>
#include <cmath>

#include "platform/color.h"
#include "platform/control.h"

namespace platform::qt {

inline constexpr double kTwipsPerPixel = 15;

// The one rounding rule for every place and size: to the nearest pixel.
inline int toPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double toTwips(double pixels) {
  return pixels * kTwipsPerPixel;
}

inline QRect toPixelRect(const Rect& rect) {
  return QRect(toPixels(rect.left), toPixels(rect.top), toPixels(rect.width),
               toPixels(rect.height));
}

inline QColor toQColor(Color color) {
  return QColor(color.r, color.g, color.b);
}

}  // namespace platform::qt
