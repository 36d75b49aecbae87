// The value bar: a fill at its value's share of the frame, and the number riding at its end.
#include "screens/value_bar.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

// A frame 3000 wide that starts at 100, with the fill at the same left edge and no width yet, and
// a number label 240 wide.
struct Bar {
  platform::Shape fill{"fill"};
  platform::Shape frame{"frame"};
  platform::Label number{"number"};
  Bar() {
    fill.setRect({100, 0, 0, 135});
    frame.setRect({100, 0, 3000, 135});
    number.setRect({0, 0, 240, 150});
  }
};

// The width is value / fullScale * 3000, so 1000 of 2000 gives 1500. For a value of 1 the exact
// width is 1.5, which kWholeTwips cuts down to 1.
TEST(ValueBar, TheFillTakesTheValuesShareOfTheFrameWithTheNumberAtItsEnd) {
  struct Case {
    double value;
    double fullScale;
    ValueBar::Widths widths;
    double fillWidth;
    const char* text;
  };
  const Case cases[] = {
      {1000, 2000, ValueBar::Widths::kExact, 1500, "1000"},
      {0, 2000, ValueBar::Widths::kExact, 0, "0"},
      {2000, 2000, ValueBar::Widths::kExact, 3000, "2000"},
      {1, 2000, ValueBar::Widths::kExact, 1.5, "1"},
      {1, 2000, ValueBar::Widths::kWholeTwips, 1, "1"},
      {250, 500, ValueBar::Widths::kExact, 1500, "250"},
  };
  for (const Case& c : cases) {
    Bar bar;
    ValueBar valueBar(
        {.fill = bar.fill, .frame = bar.frame, .number = &bar.number, .numberGap = 20}, c.fullScale,
        c.widths);
    valueBar.show(c.value);
    EXPECT_EQ(bar.fill.width(), c.fillWidth) << c.value;
    EXPECT_EQ(bar.number.text(), c.text) << c.value;
    // The label's right edge stays 20 short of the fill's end. A width of 1500 puts its left at
    // 1340, and a width of 0 at -160, since the position is not held inside the frame.
    EXPECT_EQ(bar.number.left(), 100 + c.fillWidth - 240 - 20) << c.value;
  }
}

TEST(ValueBar, ANumberAloneLeavesTheFillAndABarWithoutNumberOnlyFills) {
  Bar bar;
  ValueBar numbered({.fill = bar.fill, .frame = bar.frame, .number = &bar.number});
  // showFill takes the width as given, without scaling; showNumber then replaces only the text.
  numbered.showFill(700, 42);
  numbered.showNumber(7);
  EXPECT_EQ(bar.fill.width(), 700);
  EXPECT_EQ(bar.number.text(), "7");
  EXPECT_EQ(bar.number.left(), 100 + 700 - 240);

  Bar plain;
  ValueBar unnumbered({.fill = plain.fill, .frame = plain.frame});
  unnumbered.show(500);
  // No full scale was passed, so the default of 2000 applies: 500 / 2000 * 3000 = 750.
  EXPECT_EQ(plain.fill.width(), 750);
  EXPECT_EQ(plain.number.text(), "");
}

}  // namespace
}  // namespace screens
