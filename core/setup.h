// The main window's load: a new world, built afresh at every start of the program.
#pragma once

#include <optional>
#include <string>

#include "core/game_rule.h"

namespace core {

class PlayerStatus;

class Setup : GameRule {
 public:
  Setup(GameContext& context, PlayerStatus& status)
      : GameRule(context), worldSeed_(context.worldSeed), status_(status) {}

  void run();

 private:
  void readAutoActivate();
  void placeStars();
  void createPlanets();
  void createShips();
  void createStarbases();
  std::string randomGood();

  const std::optional<double> worldSeed_;
  PlayerStatus& status_;
};

}  // namespace core
