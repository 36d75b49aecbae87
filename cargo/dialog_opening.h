// Opening the Planet and Trade dialogs on a double-click on a planet or a ship sprite. The
// dialog is shown (created first when it does not exist), filled for that planet or ship, and
// brought to the front with the keyboard: the player who double-clicked wants to use it. An
// open dialog switches to the new planet or ship and stays where it stands. Nothing tests
// distance, race or the state of the ship.
#pragma once

#include "cargo/planet_dialog.h"
#include "cargo/trade_dialog.h"
#include "cargo/transfers.h"
#include "platform/controls.h"
#include "platform/picture.h"

namespace cargo {

class DialogOpening {
 public:
  DialogOpening(Transfers& transfers, PlanetDialog& Form2, TradeDialog& Form4)
      : transfers_(transfers), Form2_(Form2), Form4_(Form4) {}

  // The DblClick of a planet's sprite, which shows the given picture.
  void openPlanet(int planet, const platform::Picture& picture);
  // The DblClick of a ship's sprite.
  void openTrade(int ship);

 private:
  Transfers& transfers_;
  PlanetDialog& Form2_;
  TradeDialog& Form4_;
};

}  // namespace cargo
