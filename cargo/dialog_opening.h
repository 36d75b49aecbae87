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
  DialogOpening(Transfers& transfers, PlanetDialog& planetDialog, TradeDialog& tradeDialog)
      : transfers_(transfers), planetDialog_(planetDialog), tradeDialog_(tradeDialog) {}

  // The DblClick of a planet's sprite, which shows the given picture.
  void openPlanet(int planet, const platform::Picture& picture);
  // The DblClick of a ship's sprite.
  void openTrade(int ship);

 private:
  Transfers& transfers_;
  PlanetDialog& planetDialog_;
  TradeDialog& tradeDialog_;
};

}  // namespace cargo
