// The text form of a flag in the settings store: written as the word True or False, read as
// true only when its upper-cased text is "TRUE".
#pragma once

#include <string_view>

namespace core {

bool readsAsTrue(std::string_view text);
std::string_view flagText(bool flag);

}  // namespace core
