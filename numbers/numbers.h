// The small numeric rules every part of the game shares: numbers as texts, rounding, 16-bit
// storage, the angle of a heading, the in-view test and the strict overlap of rectangles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/rect.h"

namespace numbers {

// The plain text of a number: 1000, 998.5, -3, 0.5 (up to 15 significant digits).
std::string numberText(double value);

// The signed-field text of a number: a blank before a number that is not negative, no zero
// before the point: 5 gives " 5", 0.5 gives " .5", -0.5 gives "-.5".
std::string signedFieldText(double value);

// The number a text begins with, blanks skipped; 0 when it begins with none ("Label9" reads 0,
// " .5" reads 0.5, "12abc" reads 12).
double textNumber(std::string_view text);

// The integer value of a text: the number it begins with, rounded half to even; 0 when it
// begins with none.
int textInteger(std::string_view text);

// A number as its plain text shows it: rounded to the 15 significant digits numberText writes,
// read back as textNumber reads it (a value that is no finite number reads as 0).
double textRounded(double value);

// Rounds to the nearest integer, halves to even.
double roundHalfEven(double value);

// Stores a number in a 16-bit signed integer: rounded half to even, and held at the limits of
// the type when it lies outside them.
std::int16_t toInt16(double value);

// The angle of a heading index in radians, with pi taken as 3.14159.
double headingAngle(int heading);

// How far from the player an object may lie, on each axis, and still be in view (twips).
inline constexpr double kViewRange = 3400;

// Whether a world position lies in view of the player: both distances at most kViewRange.
bool inView(double x, double y, double playerX, double playerY);

// Whether two rectangles overlap with positive area; touching edges do not overlap.
bool overlaps(const Rect& a, const Rect& b);

}  // namespace numbers
