// The other ships: the ship step of every Timer2 tick and thrust (destruction, recovery by
// race, random speed and turns, movement, then the view refresh).
#pragma once

#include "core/game_rule.h"

namespace core {

class SensorFeed;

class ViewRefresh;

class ShipStep : GameRule {
 public:
  ShipStep(GameContext& context, ViewRefresh& view, SensorFeed& sensors)
      : GameRule(context), view_(view), sensors_(sensors) {}

  // One ship step of ships 1 to ShipCount, ending with the view refresh.
  void step();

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
