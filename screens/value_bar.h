// A bar that shows a value out of a full scale: a fill that grows from its left edge to its share
// of a frame's width, and, where the bar has one, the value's number riding at the fill's end.
// The top strip's energy and damage bars and the Sensors window's two readouts are out of 2000,
// the phaser power bar out of 500.
#pragma once

#include <string>

#include "platform/controls.h"
#include "rulebook/limits.h"

namespace screens {

class ValueBar {
 public:
  // How the fill's width is taken from its share: as it comes, or down to whole twips.
  enum class Widths { kExact, kWholeTwips };

  struct Parts {
    platform::Shape& fill;
    // The control whose width the full scale fills.
    const platform::Control& frame;
    // The number shown at the fill's end, nullptr for a bar without one.
    platform::Label* number = nullptr;
    // How far the number's right edge stands left of the fill's end, in twips.
    double numberGap = 0;
  };

  explicit ValueBar(Parts parts, double fullScale = rulebook::kFullScale,
                    Widths widths = Widths::kExact)
      : parts_(parts), fullScale_(fullScale), widths_(widths) {}

  // The width the full scale fills.
  double frameWidth() const { return parts_.frame.width(); }
  // Where a value lies along the frame, in twips from its left edge.
  double offsetOf(double value) const;
  // Shows a value: its number, and the fill at its share of the frame.
  void show(double value);
  // Shows a fill of a width chosen on the bar itself, with a number of its own.
  void showFill(double width, double number);
  // Shows a number alone; the fill stays as it is.
  void showNumber(double number);

 private:
  Parts parts_;
  double fullScale_;
  Widths widths_;
};

}  // namespace screens
