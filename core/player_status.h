// The player's ship status: regeneration and the starbase recharge, the status refresh that
// hands Energy and Damage to their setters, the setters with their limits and bars, the phaser
// power bar, and the game-over sequence.
#pragma once

#include "core/world.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "screens/main_window.h"

namespace core {

class SensorFeed;

class PlayerStatus {
 public:
  // Changes the player's Energy and Damage, recharged on the starbases in view, and shows them
  // on the main window's bars and power bar; at the end, the player's explosion and the closing
  // message, with every timer of the main window and the Sensors window (Form3) held.
  PlayerStatus(PlayerShip& player, const Starbases& bases, platform::Platform& platform,
               screens::MainWindow& Form1, platform::Window& Form3, SensorFeed& sensors)
      : player_(player),
        bases_(bases),
        platform_(platform),
        Form1_(Form1),
        Form3_(Form3),
        sensors_(sensors) {}

  // The Timer1 tick: regeneration, and a recharge on every starbase in view that the player's
  // sprite overlaps, each starbase in view followed by a status refresh.
  void regenerate();
  // The Timer5 tick, also run directly after damage: Energy and Damage through their setters,
  // the Sensors window's readouts, then a yield.
  void statusRefresh();
  // The energy setter (Label6) and the damage setter (Label7).
  void setEnergyFromLabel();
  void setDamageFromLabel();
  // A mouse release on the phaser power bar, x in twips from its left edge.
  void powerBarRelease(double x);
  // The phaser power, 0..500, held by the hidden scroll bar HScroll4.
  int phaserPower() const;
  // The player's ship explodes; the program ends after the closing message.
  void gameOver();
  // The game-over sequence has begun.
  bool ending() const { return ending_; }

 private:
  PlayerShip& player_;
  const Starbases& bases_;
  platform::Platform& platform_;
  screens::MainWindow& Form1_;
  platform::Window& Form3_;
  SensorFeed& sensors_;
  bool ending_ = false;
};

}  // namespace core
