// The player's ship status: the one owner of the player's energy, damage and phaser power.
// Regeneration, the starbase recharge, thrust costs, shots and hits change the running energy
// and damage; the status refresh settles them through their setters, with their limits, their
// bars and the game over; the phaser power bar sets the power of the next shot.
#pragma once

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "screens/main_window.h"
#include "screens/picture_store.h"

namespace core {

class SensorFeed;

class PlayerStatus {
 public:
  // The main window's parts the status reads and shows: its gauges, the player's sprite that
  // docks on the starbases' sprites and explodes, and the windows whose timers the end holds.
  struct Display {
    screens::StatusGauges gauges;
    platform::Image& playerSprite;
    const platform::ControlSet<platform::Image>& starbaseSprites;
    const screens::PictureStore& explosionPictures;
    const platform::Image& noImage;
    platform::Window& mainWindow;
    platform::Window& sensorsWindow;
  };

  // Changes the player's Energy and Damage, recharged on the starbases in view, and shows them
  // on the gauges; at the end, the player's explosion and the closing message, with every timer
  // of the main window and the Sensors window held.
  PlayerStatus(PlayerShip& player, const Starbases& bases, platform::Platform& platform,
               Display display, SensorFeed& sensors)
      : player_(player), bases_(bases), platform_(platform), display_(display), sensors_(sensors) {}

  // The regeneration timer's tick: regeneration, and a recharge on every starbase in view that
  // the player's sprite overlaps, each starbase in view followed by a status refresh.
  void regenerate();
  // The status refresh timer's tick, also run directly after damage: Energy and Damage through
  // their setters, the Sensors window's readouts, then a yield.
  void statusRefresh();
  // A new ship: its energy and damage, settled at once.
  void startFresh(double energy, double damage);
  // The cost of a thrust step or a shot, taken from the running energy; the next status
  // refresh settles it.
  void drawEnergy(double amount);
  // A hit on the player's ship: the damage, settled at once.
  void takeHit(double damage);
  // The energy and damage setters: the value as its text shows it, held to its limits (the
  // energy at most the full scale, the damage at least 0), shown on its bar, or the game over
  // past the other limit.
  void setEnergy(double energy);
  void setDamage(double damage);
  // A mouse release on the phaser power bar, x in twips from its left edge.
  void powerBarRelease(double x);
  // The phaser power of the next shot, 0..500.
  int phaserPower() const { return phaserPower_; }
  // The player's ship explodes; the program ends after the closing message.
  void gameOver();
  // The game-over sequence has begun.
  bool ending() const { return ending_; }

 private:
  PlayerShip& player_;
  const Starbases& bases_;
  platform::Platform& platform_;
  Display display_;
  SensorFeed& sensors_;
  int phaserPower_ = 0;
  bool ending_ = false;
};

}  // namespace core
