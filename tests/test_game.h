// A game whose random generator, world, windows and rules a test reaches directly; the program's
// own Game keeps them to itself. The rules tests, the headless player, the layout test and the
// benchmarks drive and read the game through it.
#pragma once

#include "core/game.h"

namespace core {

class TestGame : public Game {
 public:
  using Game::Game;

  platform::Random& Rnd = Rnd_;
  World& world = world_;
  screens::StartupScreen& startupScreen = startupScreen_;
  screens::MainWindow& mainWindow = mainWindow_;
  screens::SensorsWindow& sensorsWindow = sensorsWindow_;
  cargo::PlanetDialog& planetDialog = planetDialog_;
  cargo::TradeDialog& tradeDialog = tradeDialog_;

  SensorFeed& sensors = sensors_;
  PlayerStatus& status = status_;
  ViewRefresh& view = view_;
  ShipStep& ships = ships_;
  Weapons& weapons = weapons_;
  Helm& helm = helm_;
  cargo::Transfers& transfers = transfers_;
  cargo::DialogOpening& dialogs = dialogs_;
};

}  // namespace core
