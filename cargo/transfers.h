// The transfers of goods and the two list refreshes: the public operations BeamDown, BeamUp,
// TradeSell, TradeBuy and Trade of the main window, and the planet list refresh that follows
// every naming of the Planet dialog's planet, whose one owner this is.
//
// A transfer moves one item only when it can take it out of its source and put it into its
// destination; otherwise no table changes. The refreshes run either way.
#pragma once

#include <string>

#include "cargo/goods_table.h"
#include "cargo/planet_dialog.h"
#include "cargo/trade_dialog.h"
#include "platform/controls.h"

namespace cargo {

// The tables the transfers move goods between; the world owns them.
struct CargoTables {
  GoodsTable& Hold;
  CargoTable& PlanetCargo;
  CargoTable& ShipCargo;
};

class Transfers {
 public:
  Transfers(CargoTables tables, platform::Label& planetCopy, PlanetDialog& planetDialog,
            TradeDialog& tradeDialog)
      : tables_(tables),
        planetCopy_(planetCopy),
        planetDialog_(planetDialog),
        tradeDialog_(tradeDialog) {}

  // One item of a name from the hold to the current planet, then the planet list refresh.
  void BeamDown(const std::string& item);
  // One item of a name from the current planet to the hold, then the planet list refresh.
  void BeamUp(const std::string& item);
  // One item of a name from the hold to a ship, then the planet list refresh and the trade
  // list refresh for the ship.
  void TradeSell(const std::string& item, int ship);
  // One item of a name from a ship to the hold, then the same refreshes.
  void TradeBuy(const std::string& item, int ship);
  // The trade list refresh: the Trade dialog's lists show the hold and the ship's cargo.
  void Trade(int ship);

  // Names the Planet dialog's planet (kept also in a hidden label of the main window),
  // then the planet list refresh.
  void showPlanet(int planet);
  // The planet list refresh: the Planet dialog's lists show the hold and the current planet's
  // cargo.
  void planetListRefresh();
  // The planet whose cargo the Planet dialog shows; 0 before any planet was named, an entry of
  // the cargo tables that no planet uses, so the lists stay empty.
  int currentPlanet() const { return planet_; }

 private:
  CargoTables tables_;
  platform::Label& planetCopy_;
  PlanetDialog& planetDialog_;
  TradeDialog& tradeDialog_;
  int planet_ = 0;
};

}  // namespace cargo
