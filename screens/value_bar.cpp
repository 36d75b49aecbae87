/*
 * Turns a value into a fill width, reading the frame's width anew at each call, and keeps the
 * optional number at the fill's end.
 */
#include "screens/value_bar.h"

#include <cmath>

#include "numbers/numbers.h"

namespace screens {

double ValueBar::offsetOf(double value) const {
  // In a frame 2115 wide with a full scale of 2000, the value 1000 lies at 1057.5, or at 1057 in
  // whole twips.
  const double offset = parts_.frame.width() * value / fullScale_;
  return widths_ == Widths::kWholeTwips ? std::floor(offset) : offset;
}

void ValueBar::show(double value) {
  showFill(offsetOf(value), value);
}

void ValueBar::showFill(double width, double number) {
  // The text is set before the label is placed, because a label that sizes itself changes width
  // with its text, and the placing below uses that width.
  showNumber(number);
  parts_.fill.setWidth(width);
  if (parts_.number == nullptr) return;
  platform::Label& label = *parts_.number;
  label.setLeft(parts_.fill.left() + parts_.fill.width() - label.width() - parts_.numberGap);
}

void ValueBar::showNumber(double number) {
  if (parts_.number != nullptr) parts_.number->setText(numbers::numberText(number));
}

}  // namespace screens
