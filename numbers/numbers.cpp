/*
 * Turns doubles into text and back, and holds the rounding, angle and rectangle arithmetic. Both
 * text writers share one 15-digit formatter, and the reader accepts what the plain writer
 * produces, so textRounded can chain the two. Integer results pass through roundHalfEven before
 * their cast, so the cast itself drops no fraction.
 */
#include "numbers/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace numbers {
namespace {

// Fixed or exponent notation with up to 15 significant digits and no trailing zeros.
std::string significantText(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

}  // namespace

std::string numberText(double value) {
  if (value == 0) return "0";  // also for -0
  return significantText(value);
}

std::string signedFieldText(double value) {
  if (value == 0) return " 0";
  // The sign is taken off first so that the test for a leading zero works for negatives too: -0.5
  // becomes 0.5, then .5, then -.5.
  std::string text = significantText(std::fabs(value));
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (value < 0 ? "-" : " ") + text;
}

double textNumber(std::string_view text) {
  // Leading blanks are skipped; the number ends at the first character that cannot continue it.
  std::size_t at = text.find_first_not_of(" \t\n\r");
  if (at == std::string_view::npos) return 0;
  const auto digitAt = [&text](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  std::string number;
  if (text[at] == '+' || text[at] == '-') number += text[at++];
  bool digits = false;
  while (digitAt(at)) {
    number += text[at++];
    digits = true;
  }
  if (at < text.size() && text[at] == '.') {
    number += text[at++];
    while (digitAt(at)) {
      number += text[at++];
      digits = true;
    }
  }
  if (!digits) return 0;
  // An exponent counts only when digits follow it.
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponentAt = at + 1;
    std::string exponent = "e";
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
      exponent += text[exponentAt++];
    }
    // Without a digit here the collected e and sign are dropped: 2E+ reads as 2, while 2E+3 reads
    // as 2000.
    if (digitAt(exponentAt)) {
      while (digitAt(exponentAt)) exponent += text[exponentAt++];
      number += exponent;
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  // An exponent too large for a double, as in 1E999, makes strtod return infinity, which becomes
  // 0.
  return std::isfinite(value) ? value : 0;
}

int textInteger(std::string_view text) {
  return static_cast<int>(roundHalfEven(textNumber(text)));
}

double textRounded(double value) {
  return textNumber(numberText(value));
}

double roundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1;
  // Only an exact half gets here: 2.5 stays at 2, 3.5 goes to 4, and -2.5 has the odd floor -3, so
  // it goes to -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int16_t toInt16(double value) {
  // NaN compares false with both limits below, so it would otherwise reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  const double rounded = roundHalfEven(value);
  if (rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::numeric_limits<std::int16_t>::max();
  }
  if (rounded < std::numeric_limits<std::int16_t>::min()) {
    return std::numeric_limits<std::int16_t>::min();
  }
  return static_cast<std::int16_t>(rounded);
}

double headingAngle(int heading) {
  return heading * 45 * 3.14159 / 180;
}

bool inView(double x, double y, double playerX, double playerY) {
  return std::fabs(y - playerY) <= kViewRange && std::fabs(x - playerX) <= kViewRange;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.top + a.height > b.top && b.top + b.height > a.top && a.left + a.width > b.left &&
         b.left + b.width > a.left;
}

}  // namespace numbers
