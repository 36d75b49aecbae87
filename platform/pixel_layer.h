// A persistent grid of pixels that keeps every point and line drawn on a drawing area.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace platform {

class PixelLayer {
 public:
  // Pixels are stored as 0xAARRGGBB; alpha 0 marks a pixel nothing was drawn on.
  using Pixel = std::uint32_t;

  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Returns whether the pixel changed: false when it lies outside the layer or already holds
  // the colour.
  bool set(int x, int y, Color color);
  bool drawn(int x, int y) const;
  // Whether every pixel of a rectangle inside the layer was drawn on.
  bool drawnAll(int left, int top, int width, int height) const;
  // The colour every pixel of a rectangle inside the layer was drawn with, when all of them
  // were drawn with the same one.
  std::optional<Color> drawnColorOfAll(int left, int top, int width, int height) const;
  // The stored value of a pixel; 0 outside the layer.
  Pixel pixel(int x, int y) const;
  Color at(int x, int y) const;
  void clear();
  // The pixels, row by row; none until the first pixel is drawn, so that the many areas
  // nothing is ever drawn on hold no memory.
  bool empty() const { return pixels_.empty(); }
  const Pixel* data() const { return pixels_.data(); }

  // Calls plot(x, y) for every pixel of the line from (x0, y0) to (x1, y1), ends included.
  template <typename Plot>
  static void forEachLinePixel(int x0, int y0, int x1, int y1, Plot plot);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

template <typename Plot>
void PixelLayer::forEachLinePixel(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int dy = y1 > y0 ? y0 - y1 : y1 - y0;
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
}

}  // namespace platform
