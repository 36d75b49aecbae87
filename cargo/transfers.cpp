/*
 * Each transfer picks a source and a destination table, lets transfer move the item, then refills
 * the dialogs' lists from the tables. The lists are never edited item by item, so they show what
 * the tables hold even when nothing moved.
 */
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

void Transfers::BeamDown(const std::string& item) {
  transfer(tables_.Hold, tables_.PlanetCargo.of(currentPlanet()), item);
  planetListRefresh();
}

void Transfers::BeamUp(const std::string& item) {
  transfer(tables_.PlanetCargo.of(currentPlanet()), tables_.Hold, item);
  planetListRefresh();
}

void Transfers::TradeSell(const std::string& item, int ship) {
  transfer(tables_.Hold, tables_.ShipCargo.of(ship), item);
  // The Planet dialog shows the same hold as the Trade dialog, so a trade with a ship has to
  // refresh it too.
  planetListRefresh();
  Trade(ship);
}

void Transfers::TradeBuy(const std::string& item, int ship) {
  transfer(tables_.ShipCargo.of(ship), tables_.Hold, item);
  planetListRefresh();
  Trade(ship);
}

void Transfers::Trade(int ship) {
  refill(tradeDialog_, tradeDialog_.holdList, tables_.Hold);
  refill(tradeDialog_, tradeDialog_.shipCargoList, tables_.ShipCargo.of(ship));
}

void Transfers::showPlanet(int planet) {
  // Must be set before the refresh, which reads the planet back through currentPlanet.
  planet_ = planet;
  planetCopy_.setText(numbers::numberText(planet));
  planetListRefresh();
}

void Transfers::planetListRefresh() {
  const int planet = currentPlanet();
  refill(planetDialog_, planetDialog_.holdList, tables_.Hold);
  refill(planetDialog_, planetDialog_.planetCargoList, tables_.PlanetCargo.of(planet));
}

}  // namespace cargo
