#include "cargo/trade_dialog.h"

#include "numbers/numbers.h"
#include "screens/layout_rows.h"

namespace cargo {
namespace {

constexpr const char* kNoShip = "Label1";

}  // namespace

TradeDialog::TradeDialog(platform::Platform& platform) : Window(platform, "Form4") {
  setCaption("Trade");
  setRect({1710, 4860, 5385, 2025});
  setFrameStyle(platform::FrameStyle::kToolWindow);
  const screens::LayoutTable rows = {
      {.control = List1, .rect = {0, 105, 2640, 1425}, .tabIndex = 0},
      {.control = List2, .rect = {2730, 105, 2640, 1425}, .tabIndex = 1},
      {.control = Command1, .rect = {0, 1575, 1380, 435}, .caption = "Sell", .tabIndex = 2},
      {.control = Command3, .rect = {1995, 1575, 1380, 435}, .caption = "Trade", .tabIndex = 3},
      {.control = Command2, .rect = {3990, 1575, 1380, 435}, .caption = "Buy", .tabIndex = 4},
      {.control = Label1, .rect = {1470, 1680, 540, 225}, .caption = kNoShip, .visible = false},
  };
  screens::placeRows(*this, rows);
  // Closing destroys the dialog with its lists and its ship: it comes back empty.
  onUnload = [this] {
    List1.clear();
    List2.clear();
    ship_ = 0;
    Label1.initText(kNoShip);
  };
}

void TradeDialog::tradeWith(int ship) {
  ship_ = ship;
  Label1.setText(numbers::numberText(ship));
}

}  // namespace cargo
