#include "cargo/transfers.h"

#include "numbers/numbers.h"

namespace cargo {
namespace {

// Refills a list with a table's items in slot order; clearing drops the selection. A dialog
// that does not exist is created unseen first.
void refill(platform::Window& dialog, platform::ListBox& list, const GoodsTable& table) {
  if (!dialog.loaded()) dialog.load();
  list.clear();
  for (const std::string& item : table.items()) list.addItem(item);
}

}  // namespace

void Transfers::BeamDown(const std::string& x) {
  transfer(tables_.Hold, tables_.PlanetCargo.of(currentPlanet()), x);
  planetListRefresh();
}

void Transfers::BeamUp(const std::string& x) {
  transfer(tables_.PlanetCargo.of(currentPlanet()), tables_.Hold, x);
  planetListRefresh();
}

void Transfers::TradeSell(const std::string& x, int n) {
  transfer(tables_.Hold, tables_.ShipCargo.of(n), x);
  planetListRefresh();
  Trade(n);
}

void Transfers::TradeBuy(const std::string& x, int n) {
  transfer(tables_.ShipCargo.of(n), tables_.Hold, x);
  planetListRefresh();
  Trade(n);
}

void Transfers::Trade(int Index) {
  refill(Form4_, Form4_.List1, tables_.Hold);
  refill(Form4_, Form4_.List2, tables_.ShipCargo.of(Index));
}

void Transfers::planetListRefresh() {
  const int p = currentPlanet();
  refill(Form2_, Form2_.Combo1, tables_.Hold);
  refill(Form2_, Form2_.Combo2, tables_.PlanetCargo.of(p));
}

int Transfers::currentPlanet() const {
  return numbers::textInteger(SetPlanetInfo_.text());
}

}  // namespace cargo
