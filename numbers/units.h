// Twips, the unit of every place and size, and the one rule that turns them into pixels.
#pragma once

#include <cmath>

namespace numbers {

// 1/1440 inch: 15 twips are one pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

// The pixel that holds a twip: pixel p covers the twips from 15p up to just below 15(p + 1).
// Points, sprites, edges and sizes all use it, so elements at the same twip meet the same pixel.
inline int twipsToPixel(double twips) {
  return static_cast<int>(std::floor(twips / kTwipsPerPixel));
}

constexpr double pixelsToTwips(double pixels) {
  return pixels * kTwipsPerPixel;
}

}  // namespace numbers
