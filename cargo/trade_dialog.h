// The Trade dialog (Form4): the player's hold beside the cargo of the ship traded with; "Sell"
// sells the selected hold item to the ship, "Buy" buys the selected ship item. The dialog
// owns the number of the ship it trades with.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace cargo {

class TradeDialog : public platform::Window {
 public:
  explicit TradeDialog(platform::Platform& platform);

  // The ship traded with from now on (its number also kept in the hidden Label1).
  void tradeWith(int ship);
  // The ship traded with; 0 before a ship is chosen.
  int ship() const { return ship_; }

  platform::ListBox List1{"List1"};       // the player's hold
  platform::ListBox List2{"List2"};       // the cargo of the ship traded with
  platform::Button Command1{"Command1"};  // "Sell"
  platform::Button Command3{"Command3"};  // "Trade": does nothing
  platform::Button Command2{"Command2"};  // "Buy"
  platform::Label Label1{"Label1"};       // hidden: the ship's number

 private:
  int ship_ = 0;
};

}  // namespace cargo
