// A drawing area's layer of points: blank until the first pixel is drawn, and then only that
// pixel drawn.
#include <gtest/gtest.h>

#include "platform/color.h"
#include "platform/pixel_layer.h"

namespace {

using platform::Color;
using platform::PixelLayer;

TEST(PixelLayer, HoldsNoPixelsUntilTheFirstIsDrawn) {
  PixelLayer layer;
  layer.resize(4, 3);
  EXPECT_EQ(layer.width(), 4);
  EXPECT_EQ(layer.height(), 3);
  layer.clear();
  EXPECT_FALSE(layer.set(4, 1, Color{255, 0, 0})) << "a pixel beyond the edge";
  EXPECT_TRUE(layer.empty());
  EXPECT_EQ(layer.pixel(1, 2), 0u);
  EXPECT_FALSE(layer.drawn(1, 2));

  EXPECT_TRUE(layer.set(1, 2, Color{255, 0, 0}));
  ASSERT_FALSE(layer.empty());
  EXPECT_FALSE(layer.set(1, 2, Color{255, 0, 0})) << "the colour it already holds";
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const PixelLayer::Pixel expected = (x == 1 && y == 2) ? 0xFFFF0000u : 0u;
      EXPECT_EQ(layer.data()[y * 4 + x], expected) << x << "," << y;
      EXPECT_EQ(layer.pixel(x, y), expected) << x << "," << y;
    }
  }

  // A new size starts blank again.
  layer.resize(5, 3);
  EXPECT_TRUE(layer.empty());
  EXPECT_FALSE(layer.drawn(1, 2));
}

}  // namespace
