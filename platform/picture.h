// A picture is a reference to one piece of artwork: its catalogue key and its size in twips.
// The empty picture (no key) blanks an image.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Picture {
  std::string key;
  double width = 0;  // twips
  double height = 0;

  bool empty() const { return key.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// The catalogue picture for a key; the empty picture for an unknown key.
Picture pictureFor(std::string_view key);

}  // namespace platform
