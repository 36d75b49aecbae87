// A started game seen from its goods: the tables as lists of items, the two dialogs, and the
// way a player reaches them.
#pragma once

#include <string>
#include <vector>

#include "tests/rules/game_fixture.h"

namespace core {

using Items = std::vector<std::string>;

class CargoGame : public StartedGame {
 protected:
  Items hold() const { return world.Hold.items(); }
  Items planet(int p) const { return world.PlanetCargo.of(p).items(); }
  Items ship(int n) const { return world.ShipCargo.of(n).items(); }

  // Fills a table's free slots with one name.
  static void fill(cargo::GoodsTable& table, const std::string& name) {
    while (table.put(name)) {
    }
  }
  // Points the Planet dialog at a planet, as the double-click does.
  void setPlanet(int p) { transfers.showPlanet(p); }

  cargo::PlanetDialog& planetDialog = game.planetDialog;
  cargo::TradeDialog& tradeDialog = game.tradeDialog;
  cargo::Transfers& transfers = game.transfers;
};

}  // namespace core
