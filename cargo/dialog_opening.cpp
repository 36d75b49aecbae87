/*
 * Shows the dialog first, has the transfers fill it next and activates it last; the picture and
 * trade partner are set on the dialog itself.
 */
#include "cargo/dialog_opening.h"

#include "platform/platform.h"

namespace cargo {

void DialogOpening::openPlanet(int planet, const platform::Picture& picture) {
  planetDialog_.show();
  transfers_.showPlanet(planet);
  planetDialog_.planetPicture.setPicture(picture);
  planetDialog_.platform().activateWindow(planetDialog_);
}

void DialogOpening::openTrade(int ship) {
  tradeDialog_.show();
  transfers_.Trade(ship);
  tradeDialog_.tradeWith(ship);
  tradeDialog_.platform().activateWindow(tradeDialog_);
}

}  // namespace cargo
