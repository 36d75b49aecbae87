// Conversions between the model's units (twips, platform colours) and Qt's (pixels, QColor).
#pragma once

#include <QColor>
#include <QRect>

#include "numbers/units.h"
#include "platform/color.h"
#include "platform/control.h"

namespace platform::qt {

inline int toPixels(double twips) {
  return numbers::twipsToPixel(twips);
}

inline double toTwips(double pixels) {
  return numbers::pixelsToTwips(pixels);
}

// Both edges take the pixel that holds them, so neighbours that meet in twips meet in pixels.
inline QRect toPixelRect(const Rect& rect) {
  const int left = toPixels(rect.left);
  const int top = toPixels(rect.top);
  return QRect(left, top, toPixels(rect.left + rect.width) - left,
               toPixels(rect.top + rect.height) - top);
}

inline QColor toQColor(Color color) {
  return QColor(color.r, color.g, color.b);
}

}  // namespace platform::qt
