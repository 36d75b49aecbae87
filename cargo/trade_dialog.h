// The Trade dialog: the player's hold beside the cargo of the ship traded with; "Sell"
// sells the selected hold item to the ship, "Buy" buys the selected ship item. The dialog
// owns the number of the ship it trades with.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace cargo {

class TradeDialog : public platform::Window {
 public:
  explicit TradeDialog(platform::Platform& platform);

  // The ship traded with from now on (its number also kept in a hidden label).
  void tradeWith(int ship);
  // The ship traded with; 0 before a ship is chosen.
  int ship() const { return ship_; }

  platform::ListBox holdList{"List1"};
  platform::ListBox shipCargoList{"List2"};
  platform::Button sellButton{"Command1"};
  platform::Button tradeButton{"Command3"};  // does nothing
  platform::Button buyButton{"Command2"};
  platform::Label shipNumber{"Label1"};  // hidden

 private:
  int ship_ = 0;
};

}  // namespace cargo
