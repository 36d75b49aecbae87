// One run of the game: the random generator, the world, the windows and the rules, wired to the
// windows' events. Main brings the game up; from then on everything happens in the handlers of
// events and timer ticks.
#pragma once

#include <optional>

#include "cargo/dialog_opening.h"
#include "cargo/planet_dialog.h"
#include "cargo/trade_dialog.h"
#include "cargo/transfers.h"
#include "core/helm.h"
#include "core/hostile_ships.h"
#include "core/pause.h"
#include "core/player_status.h"
#include "core/sensor_feed.h"
#include "core/setup.h"
#include "core/ship_step.h"
#include "core/view_refresh.h"
#include "core/weapons.h"
#include "core/world.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/main_window.h"
#include "screens/sensors_window.h"
#include "screens/startup_screen.h"

namespace core {

class Game {
 public:
  // A world from the given seed, or a new one at every start without one.
  explicit Game(platform::Platform& platform, std::optional<double> worldSeed = std::nullopt);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The start sequence: startup screen, main window, Sensors window, both shown, and the
  // keyboard with the main window's view.
  void Main();

 private:
  // The tests' way in: they reach the windows, the world and the rules through it.
  friend class TestGame;

  void wireMainWindow();
  void wireSprites();
  void wireSpeedPanel();
  void wireCargo();
  // Starts the program again, then ends this run; when no new process starts, this one goes on.
  void newGame();
  void exit();

  platform::Platform& platform_;
  platform::Random Rnd_;
  World world_;
  screens::StartupScreen startupScreen_;
  screens::MainWindow mainWindow_;
  screens::SensorsWindow sensorsWindow_;
  cargo::PlanetDialog planetDialog_;
  cargo::TradeDialog tradeDialog_;

  // The world's parts, each handed to the rules that read or write it.
  PlayerShip& player_ = world_;
  StarField& stars_ = world_;
  Planets& planets_ = world_;
  Starbases& bases_ = world_;
  OtherShips& otherShips_ = world_;
  Torpedoes& torpedoes_ = world_;
  GoodsAndCargo& goods_ = world_;

  // The rules, each handed what it reads and writes.
  SensorFeed sensors_;
  PlayerStatus status_;
  HostileShips hostile_;
  ViewRefresh view_;
  ShipStep ships_;
  Weapons weapons_;
  Helm helm_;
  Setup setup_;
  Pause pause_;
  cargo::Transfers transfers_;
  cargo::DialogOpening dialogs_;
};

}  // namespace core
