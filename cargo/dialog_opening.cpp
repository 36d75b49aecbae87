#include "cargo/dialog_opening.h"

#include "platform/platform.h"

namespace cargo {

void DialogOpening::openPlanet(int planet, const platform::Picture& picture) {
  Form2_.show();
  transfers_.showPlanet(planet);
  Form2_.Image1.setPicture(picture);
  Form2_.platform().activateWindow(Form2_);
}

void DialogOpening::openTrade(int ship) {
  Form4_.show();
  transfers_.Trade(ship);
  Form4_.tradeWith(ship);
  Form4_.platform().activateWindow(Form4_);
}

}  // namespace cargo
