// The Sensors window's feed: what a click on a sprite of the view shows there, which object the
// window follows from then on, and what the other rules push into it, each push only while the
// window follows the object concerned.
#pragma once

#include "core/game_rule.h"

namespace core {

class SensorFeed : GameRule {
 public:
  explicit SensorFeed(GameContext& context) : GameRule(context) {}

  // Clicks on sprites of the view.
  void showShip(int i);
  void showOwnShip();
  void showStarbase(int k);
  void clickPlanet();

  // A ship's energy and damage readouts.
  void pushShipReadouts(int i);
  // The readouts of a ship that has just been destroyed.
  void pushShipDestroyed(int i);
  // A ship's picture, after it turned.
  void pushShipPicture(int i);
  // The player's readouts and picture.
  void pushOwnShipReadouts();
  void pushOwnShipPicture();
};

}  // namespace core
