#include "core/player_status.h"

#include <cmath>

#include "core/held_timers.h"
#include "core/sensor_feed.h"
#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {
namespace {

using numbers::numberText;
using rulebook::kExplosionFrames;
using rulebook::kFullScale;
using rulebook::kPowerScale;

// Regeneration per tick of the regeneration timer, and the starbase recharge on top of it.
constexpr double kEnergyPerTick = 5;
constexpr double kRepairPerTick = 1;
constexpr double kDockedCharge = 50;
constexpr double kDockedChargeBelow = 1000;
constexpr double kDockedRepair = 10;
// How long each frame of the player's explosion shows.
constexpr int kExplosionFrameMs = 250;

}  // namespace

void PlayerStatus::regenerate() {
  player_.Energy += kEnergyPerTick;
  player_.Damage -= kRepairPerTick;
  for (int i = 1; i <= bases_.BaseCount; ++i) {
    if (!numbers::inView(bases_.BaseX[i], bases_.BaseY[i], player_.PlayerX, player_.PlayerY)) {
      continue;
    }
    if (numbers::overlaps(display_.playerSprite.rect(), display_.starbaseSprites(i).rect())) {
      if (player_.Energy < kDockedChargeBelow) player_.Energy += kDockedCharge;
      player_.Damage -= kDockedRepair;
    }
    statusRefresh();
  }
}

void PlayerStatus::statusRefresh() {
  setEnergy(player_.Energy);
  setDamage(player_.Damage);
  sensors_.pushOwnShipReadouts();
  platform_.yield();
}

void PlayerStatus::startFresh(double energy, double damage) {
  player_.Energy = energy;
  player_.Damage = damage;
  statusRefresh();
}

void PlayerStatus::drawEnergy(double amount) {
  player_.Energy -= amount;
}

void PlayerStatus::takeHit(double damage) {
  player_.Damage += damage;
  statusRefresh();
}

void PlayerStatus::setEnergy(double energy) {
  screens::StatusGauges& gauges = display_.gauges;
  // The hidden copy keeps the value handed in, or the limit it was held to.
  gauges.energyCopy.setText(numberText(energy));
  // Once the ship is exploding the bars stay as they are and no second sequence starts.
  if (ending_) return;
  double v = numbers::textRounded(energy);
  if (v > kFullScale) {
    v = kFullScale;
    gauges.energyCopy.setText(numberText(v));
  }
  if (v < 0) {
    gameOver();
    return;
  }
  gauges.energyBar.show(v);
  player_.Energy = v;
  gauges.energyMark.setLeft(gauges.powerBar.offsetOf(player_.Energy));
  // The power of the next shot never exceeds the energy: pull it down to just below.
  if (phaserPower() > player_.Energy) powerBarRelease(gauges.energyMark.left() - 10);
}

void PlayerStatus::setDamage(double damage) {
  screens::StatusGauges& gauges = display_.gauges;
  gauges.damageCopy.setText(numberText(damage));
  if (ending_) return;
  double v = numbers::textRounded(damage);
  if (v < 0) {
    v = 0;
    gauges.damageCopy.setText(numberText(v));
  }
  if (v > kFullScale) {
    gameOver();
    return;
  }
  gauges.damageBar.show(v);
  player_.Damage = v;
}

void PlayerStatus::powerBarRelease(double x) {
  screens::ValueBar& bar = display_.gauges.powerBar;
  const double width = bar.frameWidth();
  // A release right of the bar's end, where a drag may end, counts as one at its end.
  if (x > width) x = width;
  const double number = std::floor(kPowerScale / width * x);
  if (!(x > 0)) {
    bar.showNumber(number);
    return;
  }
  phaserPower_ = static_cast<int>(numbers::roundHalfEven(kPowerScale / width * x));
  display_.gauges.powerCopy.setValue(phaserPower_);
  bar.showFill(x, number);
}

void PlayerStatus::gameOver() {
  ending_ = true;
  for (int k = 0; k < kExplosionFrames; ++k) {
    display_.playerSprite.setPicture(display_.explosionPictures.picture(k));
    sensors_.pushOwnShipPicture();
    platform_.yield();
    platform_.block(kExplosionFrameMs);
  }
  display_.playerSprite.setPicture(display_.noImage.picture());
  sensors_.pushOwnShipPicture();
  // Nothing moves or shoots behind the closing message; the program ends when it is dismissed,
  // so nothing is started again.
  holdRunningTimers(display_.mainWindow, display_.sensorsWindow);
  platform_.messageBox("You have destroyed the Enterprise!", "Congratulations!");
  platform_.endProgram();
}

}  // namespace core
