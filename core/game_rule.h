// The base of every rule of the game: short names for the parts of the shared context that
// the rules read and write.
#pragma once

#include "core/game_context.h"

namespace core {

class GameRule {
 protected:
  explicit GameRule(GameContext& context)
      : platform(context.platform),
        Rnd(context.Rnd),
        world(context.world),
        Form1(context.Form1),
        Form3(context.Form3) {}

  platform::Platform& platform;
  platform::Random& Rnd;
  World& world;
  screens::MainWindow& Form1;
  screens::SensorsWindow& Form3;
};

}  // namespace core
