/*
 * Checks the number and geometry helpers against tables of inputs and expected results. A double
 * goes out as plain or signed field text and comes back through textNumber, and one test sends
 * values both ways. The rounding tests lead into the 16-bit storage rule, which rounds first and
 * then holds at the limits. The last tests fix the edges of the view and of rectangle overlap. The
 * tests share no state, so their order is free.
 */
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace numbers {
namespace {

TEST(NumberText, WritesPlainAndSignedFieldTexts) {
  struct Case {
    double value;
    const char* plain;
    const char* signedField;
  };
  // The signed form keeps one place for the sign and drops the zero before the point: 0.5 gives "
  // .5" and -0.5 gives "-.5".
  const Case cases[] = {
      {1000, "1000", " 1000"},
      {998.5, "998.5", " 998.5"},
      {-3, "-3", "-3"},
      {0.5, "0.5", " .5"},
      {5, "5", " 5"},
      {9.9, "9.9", " 9.9"},
      {10, "10", " 10"},
      {0, "0", " 0"},
      {-0.5, "-0.5", "-.5"},
      {0.05, "0.05", " .05"},
      {1057.5, "1057.5", " 1057.5"},
      // Fifteen significant digits hide the binary residue of a decimal fraction.
      {0.1 + 0.2, "0.3", " .3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value), c.plain) << c.value;
    EXPECT_EQ(signedFieldText(c.value), c.signedField) << c.value;
  }
}

TEST(TextNumber, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "1 000" is 1 and "3.5.1" is 3.5. An exponent counts only with digits, so "2E" is 2.
  // Text without a number gives 0.
  const Case cases[] = {
      {"Label9", 0},    {" .5", 0.5}, {"12abc", 12},  {"1000", 1000},
      {"998.5", 998.5}, {"-3", -3},   {"", 0},        {"  -.25x", -0.25},
      {"1e3", 1000},    {"2E", 2},    {"1 000", 1},   {".", 0},
      {"-", 0},         {"+7", 7},    {"3.5.1", 3.5}, {"1 2", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(textNumber(c.text), c.value) << c.text;
}

TEST(TextNumber, ReadsBackEveryPlainText) {
  for (double value : {1000.0, 998.5, -3.0, 0.5, -0.05, 123456.789, 0.0}) {
    EXPECT_DOUBLE_EQ(textNumber(numberText(value)), value);
  }
}

TEST(Rounding, HalvesGoToEven) {
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {-0.5, 0},   {-1.5, -2},
                        {-2.5, -2}, {2.49, 2}, {2.51, 3}, {-2.51, -3}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Int16Storage, RoundsAndHoldsAtTheLimits) {
  // 5669.5 and 5670.5 both become 5670, the even neighbour.
  EXPECT_EQ(toInt16(5669.5), 5670);
  EXPECT_EQ(toInt16(5670.5), 5670);
  EXPECT_EQ(toInt16(-0.5), 0);
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_EQ(toInt16(40000), std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(toInt16(-40000), std::numeric_limits<std::int16_t>::min());
  EXPECT_EQ(toInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(HeadingAngle, UsesPiAsFivePlaces) {
  EXPECT_DOUBLE_EQ(headingAngle(0), 0);
  EXPECT_DOUBLE_EQ(headingAngle(2), 3.14159 / 2);
  EXPECT_DOUBLE_EQ(headingAngle(4), 3.14159);
  // With pi cut short, a step along heading 4 leaves a tiny sideways part.
  EXPECT_NE(std::sin(headingAngle(4)), 0);
}

TEST(InView, BoundaryIsInclusiveOnBothAxes) {
  struct Case {
    double dx;
    double dy;
    bool inView;
  };
  // The limit is 3400 on each axis separately, and the distance is not rounded first: 3400.5 is
  // already out.
  const Case cases[] = {{3400, 3400, true}, {-3400, -3400, true}, {3401, 0, false},
                        {0, -3401, false},  {3400.5, 0, false},   {-3401, 3400, false},
                        {0, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(inView(100 + c.dx, -50 + c.dy, 100, -50), c.inView) << c.dx << "," << c.dy;
  }
}

TEST(Overlap, TouchingEdgesDoNotOverlap) {
  const Rect a{0, 0, 100, 100};
  struct Case {
    Rect b;
    bool overlaps;
  };
  const Case cases[] = {
      {{100, 0, 50, 50}, false},   {{99, 0, 50, 50}, true},    {{0, 100, 50, 50}, false},
      {{-50, -50, 50, 50}, false}, {{-50, -50, 51, 51}, true}, {{20, 20, 10, 10}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlaps(a, c.b), c.overlaps);
    EXPECT_EQ(overlaps(c.b, a), c.overlaps);
  }
}

}  // namespace
}  // namespace numbers
