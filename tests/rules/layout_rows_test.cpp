// A layout table put into a container: each field reaches the kind of control that has it, and
// the rows stand front to back behind what the container held before.
#include "screens/layout_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"

namespace screens {
namespace {

using platform::Alignment;
using platform::Color;
namespace colors = platform::colors;

// One control of each kind gets a row with fields that apply to it. The expectations read every
// value back from the control itself, so a field that is accepted but not passed on shows up.
TEST(LayoutRows, EachFieldReachesTheKindOfControlThatHasIt) {
  platform::DrawingArea panel{"Panel"};
  platform::Label text{"Text"};
  platform::Shape frame{"Frame"};
  platform::Shape bare{"Bare"};
  platform::DrawingArea area{"Area"};
  platform::GroupBox group{"Group"};
  platform::Button button{"Button"};
  platform::CheckBox check{"Check"};
  platform::OptionButton option{"Option"};
  platform::ScrollBar bar{"Bar", true};
  // The row refers to the font by pointer, so it must outlive the placeRows call.
  const platform::Font font{platform::FontFace::kSmallFonts, 6, false};
  const Color dark{0, 0, 0x40};
  // Designated initialisers must follow the order in which the row type declares its fields, so a
  // field added to a row here cannot simply go at the end.
  placeRows(panel,
            {
                {.control = text,
                 .rect = {120, 240, 1095, 255},
                 .caption = "Normal",
                 .font = &font,
                 .foreColor = colors::kYellow,
                 .backColor = colors::kRed,
                 .transparent = true,
                 .alignment = Alignment::kCenter,
                 .autoSize = true,
                 .visible = false},
                {.control = frame,
                 .rect = {105, 720, 5670, 5595},
                 .border = Outline{colors::kGreen, 10},
                 .fill = colors::kBlue},
                {.control = bare, .noBorder = true, .fill = colors::kRed},
                {.control = area,
                 .rect = {5880, 480, 3135, 1530},
                 .tabIndex = 1,
                 .backColor = dark,
                 .sunkenBorder = true},
                {.control = group, .caption = "Geschwindigkeit", .backColor = colors::kWhite},
                {.control = button, .caption = "Pause", .tabIndex = 17},
                {.control = check, .caption = "Aktiviert", .tabIndex = 15},
                {.control = option, .caption = "Impuls", .tabIndex = 4},
                {.control = bar, .tabIndex = 13, .range = ScrollRange{20, 300, 2, 10}},
            });

  // The four numbers of a rectangle are left, top, width and height, not two corners: the third
  // value 1095 is the width, not the right edge.
  EXPECT_DOUBLE_EQ(text.left(), 120);
  EXPECT_DOUBLE_EQ(text.top(), 240);
  EXPECT_DOUBLE_EQ(text.width(), 1095);
  EXPECT_DOUBLE_EQ(text.height(), 255);
  EXPECT_EQ(text.text(), "Normal");
  EXPECT_EQ(text.font(), font);
  EXPECT_EQ(text.foreColor(), colors::kYellow);
  EXPECT_EQ(text.backColor(), colors::kRed);
  EXPECT_TRUE(text.transparent());
  EXPECT_EQ(text.alignment(), Alignment::kCenter);
  EXPECT_TRUE(text.autoSize());
  EXPECT_FALSE(text.visible());
  // The row gives no tab index, and the label keeps -1.
  EXPECT_EQ(text.tabIndex(), -1);

  // An Outline in the row gives the shape a border with its colour and its width in pixels. The
  // bare shape's noBorder takes the border away but leaves the fill alone.
  EXPECT_TRUE(frame.hasBorder());
  EXPECT_EQ(frame.borderColor(), colors::kGreen);
  EXPECT_EQ(frame.borderPixels(), 10);
  EXPECT_TRUE(frame.filled());
  EXPECT_EQ(frame.fillColor(), colors::kBlue);
  EXPECT_FALSE(bare.hasBorder());
  EXPECT_EQ(bare.fillColor(), colors::kRed);

  EXPECT_EQ(area.backColor(), dark);
  EXPECT_TRUE(area.sunkenBorder());
  EXPECT_EQ(area.tabIndex(), 1);
  // The layer fits the inner area of the row's rectangle, inside the two-pixel border.
  EXPECT_EQ(area.layer().width(), 205);
  EXPECT_EQ(area.layer().height(), 98);

  EXPECT_EQ(group.caption(), "Geschwindigkeit");
  EXPECT_EQ(group.backColor(), colors::kWhite);
  EXPECT_EQ(button.caption(), "Pause");
  EXPECT_EQ(button.tabIndex(), 17);
  EXPECT_EQ(check.caption(), "Aktiviert");
  EXPECT_EQ(check.tabIndex(), 15);
  EXPECT_EQ(option.caption(), "Impuls");
  EXPECT_EQ(option.tabIndex(), 4);
  // ScrollRange lists the minimum, the maximum, the small step and the large step.
  EXPECT_EQ(bar.min(), 20);
  EXPECT_EQ(bar.max(), 300);
  EXPECT_EQ(bar.smallChange(), 2);
  EXPECT_EQ(bar.largeChange(), 10);
  EXPECT_EQ(bar.tabIndex(), 13);
}

// Children are kept front to back. Rows of one call keep their order, and a later call goes behind
// an earlier one, so the order of rows and of calls decides what covers what.
TEST(LayoutRows, RowsStandFrontToBackBehindWhatTheContainerHeld) {
  platform::GroupBox group{"Group"};
  platform::Label first{"First"};
  platform::Shape second{"Second"};
  platform::Button third{"Third"};
  platform::Label fourth{"Fourth"};
  // Added directly rather than by a row, to show that placeRows does not put its controls in front
  // of it.
  group.add(first);
  placeRows(group, {{.control = second}, {.control = third}});
  placeRows(group, {{.control = fourth}});

  const std::vector<platform::Control*> frontToBack{&first, &second, &third, &fourth};
  EXPECT_EQ(group.children(), frontToBack);
  // Each child must also point back to the group, whether it came by add or by a row.
  for (const platform::Control* child : frontToBack) EXPECT_EQ(child->parent(), &group);
}

// The controls get their values first and then rows that name nothing but the control. A row that
// wrote a default for each missing field would wipe the text, colours, fill, caption or range.
TEST(LayoutRows, AFieldLeftOutKeepsWhatTheControlHas) {
  platform::GroupBox group{"Group"};
  platform::Label text{"Text"};
  text.initText("Label9");
  text.setForeColor(colors::kRed);
  text.setAlignment(Alignment::kRight);
  platform::Shape frame{"Frame"};
  frame.setFill(colors::kGreen);
  platform::Button button{"Button"};
  button.setCaption("Sell");
  platform::ScrollBar bar{"Bar", false};
  bar.setRange(0, 10, 1, 1);
  placeRows(group, {{.control = text}, {.control = frame}, {.control = button}, {.control = bar}});

  EXPECT_EQ(text.text(), "Label9");
  EXPECT_EQ(text.foreColor(), colors::kRed);
  EXPECT_EQ(text.alignment(), Alignment::kRight);
  // These two were not set above: the row must not turn a label transparent or hide it just
  // because it says nothing about either.
  EXPECT_FALSE(text.transparent());
  EXPECT_TRUE(text.visible());
  EXPECT_TRUE(frame.filled());
  EXPECT_EQ(frame.fillColor(), colors::kGreen);
  EXPECT_EQ(button.caption(), "Sell");
  EXPECT_EQ(bar.max(), 10);
}

}  // namespace
}  // namespace screens
