// The main window's alert display: the frame round the view and the three alert buttons below
// it, red, yellow and normal. A click on a button gives the frame that button's colour. It is a
// part of the main window of its own, so that a rule that only raises the alert is handed this
// part alone.
#pragma once

#include <array>

#include "platform/controls.h"

namespace screens {

class AlertDisplay {
 public:
  // A click on alert button k; an index outside the buttons changes nothing.
  void clickAlert(int k);
  // Turns the frame to the colour of button 2 - x: 2 red, 1 yellow, 0 normal.
  void SetAlert(int x);

  platform::Shape alertFrame{"AlertState"};  // the frame round the view
  // Alert buttons: red, yellow, normal.
  std::array<platform::Label, 3> alertButtons{
      platform::Label("Label2", 0), platform::Label("Label2", 1), platform::Label("Label2", 2)};
};

}  // namespace screens
