// A drawing area's layer of points: blank until the first pixel is drawn, and then only that
// pixel drawn; and the one colour a rectangle of it was drawn with, which lets a repaint fill
// it.
#include <gtest/gtest.h>
#include <optional>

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

// A 4 x 3 layer: a red run along the top row, a green pixel below its end, and the rest blank.
TEST(PixelLayer, TellsTheOneColourOfARectangleDrawnInIt) {
  constexpr Color kRed{255, 0, 0};
  constexpr Color kGreen{0, 255, 0};
  PixelLayer layer;
  layer.resize(4, 3);
  for (int x = 0; x < 3; ++x) layer.set(x, 0, kRed);
  layer.set(2, 1, kGreen);

  struct Case {
    int left, top, width, height;
    std::optional<Color> color;
    const char* what;
  };
  const Case cases[] = {
      {1, 0, 1, 1, kRed, "one pixel"},
      {0, 0, 3, 1, kRed, "a run of one colour"},
      {2, 1, 1, 1, kGreen, "another colour"},
      {2, 0, 1, 2, std::nullopt, "two colours"},
      {1, 0, 3, 1, std::nullopt, "a run ending on a blank pixel"},
      {0, 1, 1, 1, std::nullopt, "a blank pixel"},
      {0, 0, 3, 2, std::nullopt, "a block with blank pixels below the run"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layer.drawnColorOfAll(c.left, c.top, c.width, c.height), c.color) << c.what;
  }
}

}  // namespace
