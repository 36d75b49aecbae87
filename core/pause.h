// Pause: the Pause sound played to its end, then the Pause box; the game stands still until it
// is dismissed.
#pragma once

#include "core/game_rule.h"

namespace core {

class Pause : GameRule {
 public:
  explicit Pause(GameContext& context) : GameRule(context) {}

  void run();
};

}  // namespace core
