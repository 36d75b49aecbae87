/*
 * Lays out a tool window with two lists side by side above a row of buttons, and keeps the number
 * of the ship traded with. Transfers fills the lists and Game wires the buttons; this code only
 * places them and empties the dialog on unload.
 */
#include "cargo/trade_dialog.h"

#include "numbers/numbers.h"
#include "screens/layout_rows.h"

namespace cargo {
namespace {

// Shared by the layout and the reset on unload, so that both leave the hidden label with the same
// text.
constexpr const char* kNoShip = "Label1";

}  // namespace

TradeDialog::TradeDialog(platform::Platform& platform) : Window(platform, "Form4") {
  setCaption("Trade");
  setRect({1710, 4860, 5385, 2025});
  setFrameStyle(platform::FrameStyle::kToolWindow);
  const screens::LayoutTable rows = {
      {.control = holdList, .rect = {0, 105, 2640, 1425}, .tabIndex = 0},
      {.control = shipCargoList, .rect = {2730, 105, 2640, 1425}, .tabIndex = 1},
      {.control = sellButton, .rect = {0, 1575, 1380, 435}, .caption = "Sell", .tabIndex = 2},
      {.control = tradeButton, .rect = {1995, 1575, 1380, 435}, .caption = "Trade", .tabIndex = 3},
      {.control = buyButton, .rect = {3990, 1575, 1380, 435}, .caption = "Buy", .tabIndex = 4},
      {.control = shipNumber, .rect = {1470, 1680, 540, 225}, .caption = kNoShip, .visible = false},
  };
  screens::placeRows(*this, rows);
  // Closing destroys the dialog with its lists and its ship: it comes back empty.
  onUnload = [this] {
    holdList.clear();
    shipCargoList.clear();
    ship_ = 0;
    shipNumber.initText(kNoShip);
  };
}

// The lists keep their old items until Transfers::Trade refills them for this ship.
void TradeDialog::tradeWith(int ship) {
  ship_ = ship;
  shipNumber.setText(numbers::numberText(ship));
}

}  // namespace cargo
