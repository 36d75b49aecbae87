// One run of the game: the shared context and the rules, wired to the windows' events. Main
// brings the game up; from then on everything happens in the handlers of events and timer
// ticks.
#pragma once

#include <optional>

#include "cargo/dialog_opening.h"
#include "cargo/transfers.h"
#include "core/game_context.h"
#include "core/helm.h"
#include "core/hostile_ships.h"
#include "core/pause.h"
#include "core/player_status.h"
#include "core/sensor_feed.h"
#include "core/setup.h"
#include "core/ship_step.h"
#include "core/view_refresh.h"
#include "core/weapons.h"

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

  GameContext context;
  platform::Platform& platform = context.platform;
  World& world = context.world;
  screens::StartupScreen& Startup = context.Startup;
  screens::MainWindow& Form1 = context.Form1;
  screens::SensorsWindow& Form3 = context.Form3;
  cargo::PlanetDialog& Form2 = context.Form2;
  cargo::TradeDialog& Form4 = context.Form4;

  SensorFeed sensors{context};
  PlayerStatus status{context, sensors};
  HostileShips hostile{context};
  ViewRefresh view{context, hostile};
  ShipStep ships{context, view, sensors};
  Weapons weapons{context, status, sensors, hostile};
  Helm helm{context, view, ships, weapons, sensors};
  Setup setup{context, status};
  Pause pause{platform, Form1, Form3};
  cargo::Transfers transfers{
      {world.Hold, world.PlanetCargo, world.ShipCargo}, Form1.SetPlanetInfo, Form2, Form4};
  cargo::DialogOpening dialogs{transfers, Form1.SetPlanetInfo, Form2, Form4};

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
