#include "cargo/dialog_opening.h"

#include "numbers/numbers.h"
#include "platform/platform.h"

namespace cargo {

void DialogOpening::openPlanet(int k, const platform::Picture& picture) {
  Form2_.show();
  // The assignment runs the planet list refresh.
  SetPlanetInfo_.setText(numbers::numberText(k));
  Form2_.Image1.setPicture(picture);
  Form2_.platform().activateWindow(Form2_);
}

void DialogOpening::openTrade(int i) {
  Form4_.show();
  transfers_.Trade(i);
  Form4_.Label1.setText(numbers::numberText(i));
  Form4_.platform().activateWindow(Form4_);
}

}  // namespace cargo
