// A picture is a reference to one piece of artwork: its catalogue key and its size in twips.
// The empty picture (no key) blanks an image.
#pragma once

#include <string>

namespace platform {

struct Picture {
  std::string key;
  double width = 0;  // twips
  double height = 0;

  bool empty() const { return key.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace platform
