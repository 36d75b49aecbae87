// A game on the headless adapter, started by its own start sequence.
#pragma once

#include <gtest/gtest.h>

#include "core/ship_picture.h"
#include "platform/sim/sim_platform.h"
#include "tests/test_game.h"

namespace core {

class StartedGame : public ::testing::Test {
 protected:
  explicit StartedGame(double secondsSinceMidnight = 43210.25) {
    sim.midnightOffsetSeconds = secondsSinceMidnight;
    game.Main();
    // Handle the ticks that came due while the startup screen held the start.
    sim.runUntil(sim.nowMs());
  }

  platform::sim::SimPlatform sim;
  TestGame game{sim};
  World& world = game.world;
  screens::MainWindow& mainWindow = game.mainWindow;
  screens::SensorsWindow& sensorsWindow = game.sensorsWindow;
};

// A game whose main window has just loaded: the new world as setup left it, before any tick.
class LoadedGame : public ::testing::Test {
 protected:
  explicit LoadedGame(double secondsSinceMidnight = 43210.25) {
    sim.midnightOffsetSeconds = secondsSinceMidnight;
    game.mainWindow.load();
  }

  platform::sim::SimPlatform sim;
  TestGame game{sim};
  World& world = game.world;
  screens::MainWindow& mainWindow = game.mainWindow;
};

}  // namespace core
