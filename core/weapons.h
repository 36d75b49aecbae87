// Weapons and explosions: the two crosshairs, the phaser shot and the torpedo launch on key-up,
// the hit animation, the other ships' fire, and exploding ships with their blast.
#pragma once

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "screens/alert_display.h"
#include "screens/picture_store.h"

namespace core {

class HostileShips;
class PlayerStatus;
class SensorFeed;

class Weapons {
 public:
  // The main window's parts the weapons draw on, move, load and read.
  struct Parts {
    screens::AlertDisplay& alert;
    platform::DrawingArea& view;
    const platform::Image& playerSprite;
    platform::Label& phaserCrosshair;
    platform::Label& torpedoCrosshair;
    platform::ControlSet<platform::Image>& shipSprites;
    platform::ControlSet<platform::Image>& hitSprites;
    platform::ControlSet<platform::Image>& torpedoSprites;
    platform::Timer& hitAnimationTimer;
    // The ships' fire timers; the template's interval is the one a ship hit fires back at.
    const platform::ControlSet<platform::Timer>& fireTimers;
    platform::ControlSet<platform::Timer>& explosionTimers;
    const screens::PictureStore& hitPictures;
    const screens::PictureStore& explosionPictures;
    const platform::Image& noImage;
  };

  // Fires the player's phaser and torpedoes and the other ships' shots, and explodes ships:
  // costs the player's energy and damages the ship through the player's status; changes the
  // ships' damage, aim, speed and energy, their race's attitude and their explosion, the
  // torpedo records and whether a hit's animation runs (HitAnimActive); draws on the view,
  // moves the crosshairs and sets the sprites, the alert and the timers.
  Weapons(const PlayerShip& player, OtherShips& ships, Torpedoes& torpedoes, bool& HitAnimActive,
          platform::Platform& platform, Parts parts, PlayerStatus& status, SensorFeed& sensors,
          HostileShips& hostile)
      : player_(player),
        ships_(ships),
        torpedoes_(torpedoes),
        HitAnimActive_(HitAnimActive),
        platform_(platform),
        parts_(parts),
        status_(status),
        sensors_(sensors),
        hostile_(hostile) {}

  // The crosshair steering of a key-down with exactly Ctrl (the phaser's) or exactly Shift (the
  // torpedo's): shows the crosshair and moves it with the arrows.
  void steerPhaser(int keyCode);
  void steerTorpedo(int keyCode);
  // The view's KeyUp: the phaser shot, then the torpedo launch.
  void KeyUp(int keyCode, int shift);
  // The hit animation timer's tick: one frame of the hit animation.
  void hitAnimationTick();
  // Ship i's fire timer: ship i aims or shoots.
  void fireTick(int i);
  // Ship i's explosion timer: one frame of ship i's explosion.
  void explosionTick(int i);

 private:
  void steer(platform::Label& crosshair, int keyCode);
  // Returns false when the shot is refused for lack of energy.
  bool firePhaser();
  void hitShip(int i, int power);
  void launchTorpedo();

  const PlayerShip& player_;
  OtherShips& ships_;
  Torpedoes& torpedoes_;
  bool& HitAnimActive_;
  platform::Platform& platform_;
  Parts parts_;
  PlayerStatus& status_;
  SensorFeed& sensors_;
  HostileShips& hostile_;
  // The frame of the phaser hit's animation on screen.
  int hitFrame_ = 0;
};

}  // namespace core
