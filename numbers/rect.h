// A rectangle in twips: left, top, width and height.
#pragma once

namespace numbers {

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

}  // namespace numbers
