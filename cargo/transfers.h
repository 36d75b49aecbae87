// The transfers of goods and the two list refreshes: the public operations BeamDown, BeamUp,
// TradeSell, TradeBuy and Trade of the main window, and the planet list refresh that every
// assignment of the main window's hidden SetPlanetInfo runs.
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
  Transfers(CargoTables tables, platform::Label& SetPlanetInfo, PlanetDialog& Form2,
            TradeDialog& Form4)
      : tables_(tables), SetPlanetInfo_(SetPlanetInfo), Form2_(Form2), Form4_(Form4) {}

  // Hold to the current planet, then the planet list refresh.
  void BeamDown(const std::string& x);
  // The current planet to the hold, then the planet list refresh.
  void BeamUp(const std::string& x);
  // Hold to ship n, then the planet list refresh and the trade list refresh for n.
  void TradeSell(const std::string& x, int n);
  // Ship n to the hold, then the same refreshes.
  void TradeBuy(const std::string& x, int n);
  // The trade list refresh: the Trade dialog's lists show the hold and ship Index's cargo.
  void Trade(int Index);

  // The Change of SetPlanetInfo: the Planet dialog's lists show the hold and the current
  // planet's cargo.
  void planetListRefresh();

 private:
  // The planet whose cargo the Planet dialog shows: the number SetPlanetInfo's text holds.
  int currentPlanet() const;

  CargoTables tables_;
  platform::Label& SetPlanetInfo_;
  PlanetDialog& Form2_;
  TradeDialog& Form4_;
};

}  // namespace cargo
