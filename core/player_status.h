// The player's ship status: regeneration and the starbase recharge, the status refresh that
// hands Energy and Damage to their setters, the setters with their limits and bars, the phaser
// power bar, and the game-over sequence.
#pragma once

#include "core/game_rule.h"

namespace core {

class SensorFeed;

class PlayerStatus : GameRule {
 public:
  PlayerStatus(GameContext& context, SensorFeed& sensors) : GameRule(context), sensors_(sensors) {}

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
  SensorFeed& sensors_;
  bool ending_ = false;
};

}  // namespace core
