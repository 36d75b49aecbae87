// What every rule of the game works on: the platform, the random generator, the world tables
// and the windows. The game owns one; each rule holds a reference to it.
#pragma once

#include "core/world.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/main_window.h"
#include "screens/sensors_window.h"
#include "screens/startup_screen.h"

namespace core {

struct GameContext {
  explicit GameContext(platform::Platform& host)
      : platform(host), Startup(host), Form1(host), Form3(host) {}
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  platform::Platform& platform;
  platform::Random Rnd;
  World world;
  screens::StartupScreen Startup;
  screens::MainWindow Form1;
  screens::SensorsWindow Form3;
};

}  // namespace core
