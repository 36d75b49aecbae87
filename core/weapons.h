// Weapons and explosions: the two crosshairs, the phaser shot and the torpedo launch on key-up,
// the hit animation, the other ships' fire, and exploding ships with their blast.
#pragma once

#include "core/world.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "screens/main_window.h"

namespace core {

class HostileShips;
class PlayerStatus;
class SensorFeed;

class Weapons {
 public:
  // Fires the player's phaser and torpedoes and the other ships' shots, and explodes ships:
  // changes the player's energy and damage, the ships' damage, aim, speed and energy, their
  // race's attitude and their explosion, the torpedo records and whether a hit's animation
  // runs (HitAnimActive); draws on the main window's view, moves its crosshairs and sets its
  // sprites, alert and timers.
  Weapons(PlayerShip& player, OtherShips& ships, Torpedoes& torpedoes, bool& HitAnimActive,
          platform::Platform& platform, screens::MainWindow& Form1, PlayerStatus& status,
          SensorFeed& sensors, HostileShips& hostile)
      : player_(player),
        ships_(ships),
        torpedoes_(torpedoes),
        HitAnimActive_(HitAnimActive),
        platform_(platform),
        Form1_(Form1),
        status_(status),
        sensors_(sensors),
        hostile_(hostile) {}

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

  PlayerShip& player_;
  OtherShips& ships_;
  Torpedoes& torpedoes_;
  bool& HitAnimActive_;
  platform::Platform& platform_;
  screens::MainWindow& Form1_;
  PlayerStatus& status_;
  SensorFeed& sensors_;
  HostileShips& hostile_;
  // The frame of the phaser hit's animation on screen.
  int hitFrame_ = 0;
};

}  // namespace core
