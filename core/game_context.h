// What every rule of the game works on: the platform, the random generator, the world tables
// and the windows. The game owns one; each rule holds a reference to it.
#pragma once

#include <optional>

#include "cargo/planet_dialog.h"
#include "cargo/trade_dialog.h"
#include "core/world.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/main_window.h"
#include "screens/sensors_window.h"
#include "screens/startup_screen.h"

namespace core {

struct GameContext {
  GameContext(platform::Platform& host, std::optional<double> seed)
      : platform(host),
        worldSeed(seed),
        Startup(host),
        Form1(host),
        Form3(host),
        Form2(host),
        Form4(host) {}
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  platform::Platform& platform;
  // The number the world's draws after the star field come from; without one, the time of day
  // at setup, so that every start is a new world.
  const std::optional<double> worldSeed;
  platform::Random Rnd;
  World world;
  screens::StartupScreen Startup;
  screens::MainWindow Form1;
  screens::SensorsWindow Form3;
  cargo::PlanetDialog Form2;
  cargo::TradeDialog Form4;
};

}  // namespace core
