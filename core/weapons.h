// Weapons and explosions: the two crosshairs, the phaser shot and the torpedo launch on key-up,
// the hit animation, the other ships' fire, and exploding ships with their blast.
#pragma once

#include "core/game_rule.h"

namespace core {

class HostileShips;
class PlayerStatus;
class SensorFeed;

class Weapons : GameRule {
 public:
  Weapons(GameContext& context, PlayerStatus& status, SensorFeed& sensors, HostileShips& hostile)
      : GameRule(context), status_(status), sensors_(sensors), hostile_(hostile) {}

  // The crosshair steering of a key-down with exactly Ctrl (Target) or exactly Shift
  // (TTarget): shows the crosshair and moves it with the arrows.
  void steer(platform::Label& crosshair, int keyCode);
  // The view's KeyUp: the phaser shot, then the torpedo launch.
  void KeyUp(int keyCode, int shift);
  // Timer4: one frame of the hit animation.
  void hitAnimationTick();
  // FerengiFire(i): ship i aims or shoots.
  void fireTick(int i);
  // FerengiExplosion(i): one frame of ship i's explosion.
  void explosionTick(int i);

 private:
  // Returns false when the shot is refused for lack of energy.
  bool firePhaser();
  void hitShip(int i, int power);
  void launchTorpedo();

  PlayerStatus& status_;
  SensorFeed& sensors_;
  HostileShips& hostile_;
};

}  // namespace core
