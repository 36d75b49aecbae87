/*
 * Stores drawn colours in one row-major array, packed with full alpha so that even black differs
 * from the zero of an untouched pixel. Writes and single-pixel reads check bounds, while the
 * rectangle queries walk whole rows and rely on the caller to stay inside. Resizing discards the
 * drawing and the array returns with the next accepted write.
 */
#include "platform/pixel_layer.h"

#include <algorithm>

namespace platform {

void PixelLayer::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_ = {};
}

bool PixelLayer::set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  if (pixels_.empty()) {
    // Widening before the multiplication keeps a large layer's pixel count from overflowing int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  }
  // Red 255, green 128, blue 0 packs to 0xFFFF8000.
  const Pixel value = 0xFF000000u | (Pixel{color.r} << 16) | (Pixel{color.g} << 8) | Pixel{color.b};
  Pixel& pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
  if (pixel == value) return false;
  pixel = value;
  return true;
}

PixelLayer::Pixel PixelLayer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

namespace {

// Alpha 0 marks a pixel nothing was drawn on.
bool isDrawn(PixelLayer::Pixel pixel) {
  return (pixel >> 24) != 0;
}

Color colorOf(PixelLayer::Pixel pixel) {
  return Color{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
               static_cast<std::uint8_t>(pixel)};
}

}  // namespace

bool PixelLayer::drawn(int x, int y) const {
  return isDrawn(pixel(x, y));
}

bool PixelLayer::drawnAll(int left, int top, int width, int height) const {
  for (int y = top; y < top + height; ++y) {
    const Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + left;
    if (!std::all_of(row, row + width, isDrawn)) return false;
  }
  return true;
}

std::optional<Color> PixelLayer::drawnColorOfAll(int left, int top, int width, int height) const {
  const Pixel first = pixel(left, top);
  // An empty layer also ends here, since its pixels read as 0, so the loop below has storage to
  // walk.
  if (!isDrawn(first)) return std::nullopt;
  for (int y = top; y < top + height; ++y) {
    const Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * width_ + left;
    if (!std::all_of(row, row + width, [first](Pixel p) { return p == first; })) {
      return std::nullopt;
    }
  }
  return colorOf(first);
}

Color PixelLayer::at(int x, int y) const {
  const Pixel p = pixel(x, y);
  return isDrawn(p) ? colorOf(p) : Color{};
}

void PixelLayer::clear() {
  // The array keeps its size, so empty() stays false after clearing a layer that was drawn on.
  std::fill(pixels_.begin(), pixels_.end(), 0);
}

}  // namespace platform
