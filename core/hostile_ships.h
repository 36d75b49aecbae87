// How the other ships answer a hostile player: a ship in view slows down, jitters its course
// and, once its race is no longer neutral, opens fire; a ship that leaves the view ceases
// fire. Opening fire is written here once, for the ship step's reaction and for a phaser hit.
#pragma once

#include "core/game_rule.h"

namespace core {

// A course jittered by a draw r in [0, 1): changed by -1, 0, +1 or +2 (rounded half to even),
// then above 7 becomes 0 and, separately, below 0 becomes 7.
int jitteredHeading(int heading, double r);

class HostileShips : GameRule {
 public:
  explicit HostileShips(GameContext& context) : GameRule(context) {}

  // Ship i in view while its race is at war or a crosshair is up.
  void HostileReaction(int i);
  // Ship i loads its fire timer FerengiFire(i) and fires every intervalMs; nothing happens
  // while it is already firing.
  void openFire(int i, int intervalMs);
  // A ship that was firing stops.
  void CeaseFire(int i);
};

}  // namespace core
