// The other ships: the ship step of every Timer2 tick and thrust (destruction, recovery by
// race, random speed and turns, movement, then the view refresh), how a ship in view reacts to
// a hostile player, and how it ceases fire when it leaves the view.
#pragma once

#include "core/game_rule.h"

namespace core {

class SensorFeed;

// A course jittered by a draw r in [0, 1): changed by -1, 0, +1 or +2 (rounded half to even),
// then above 7 becomes 0 and, separately, below 0 becomes 7.
int jitteredHeading(int heading, double r);
class ViewRefresh;

class ShipStep : GameRule {
 public:
  ShipStep(GameContext& context, ViewRefresh& view, SensorFeed& sensors)
      : GameRule(context), view_(view), sensors_(sensors) {}

  // One ship step of ships 1 to ShipCount, ending with the view refresh.
  void step();
  // A ship in view slows down, jitters its course and, once its race is provoked, opens fire.
  void HostileReaction(int i);
  // A ship that was firing stops.
  void CeaseFire(int i);

 private:
  void destroy(int i);
  void recover(int i);
  void maybeChangeSpeed(int i);
  // One random turn test: turns by `by` (+1 right, -1 left) when the draw hits.
  void maybeTurn(int i, int by);
  void move(int i);

  ViewRefresh& view_;
  SensorFeed& sensors_;
};

}  // namespace core
