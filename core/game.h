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

  platform::Platform& platform;
  platform::Random Rnd;
  World world;
  screens::StartupScreen Startup;
  screens::MainWindow Form1;
  screens::SensorsWindow Form3;
  cargo::PlanetDialog Form2;
  cargo::TradeDialog Form4;

  // The world's parts, each handed to the rules that read or write it.
  PlayerShip& player = world;
  StarField& stars = world;
  Planets& planets = world;
  Starbases& bases = world;
  OtherShips& otherShips = world;
  Torpedoes& torpedoes = world;
  GoodsAndCargo& goods = world;

  // The rules, each handed what it reads and writes.
  SensorFeed sensors;
  PlayerStatus status;
  HostileShips hostile;
  ViewRefresh view;
  ShipStep ships;
  Weapons weapons;
  Helm helm;
  Setup setup;
  Pause pause;
  cargo::Transfers transfers;
  cargo::DialogOpening dialogs;

 private:
  void wireMainWindow();
  void wireSprites();
  void wireSpeedPanel();
  void wireCargo();
  // Starts the program again, then ends this run; when no new process starts, this one goes on.
  void newGame();
  void exit();
};

}  // namespace core
