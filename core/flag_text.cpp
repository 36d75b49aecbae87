/*
 * Writes a flag as a word and reads it back without regard to case, so "True" and "true" both
 * count as true.
 */
#include "core/flag_text.h"

#include <algorithm>
#include <cctype>

namespace core {

bool readsAsTrue(std::string_view text) {
  constexpr std::string_view kTrue = "TRUE";
  // Comparing both ranges to their ends also compares lengths: "TRUE " and an empty text read as
  // false.
  return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

std::string_view flagText(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace core
