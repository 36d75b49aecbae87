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

// Regeneration per Timer1 tick, and the starbase recharge on top of it.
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
    if (numbers::overlaps(Form1_.EP8.rect(), Form1_.RB(i).rect())) {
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
  // The hidden number keeps the value handed in, or the limit it was held to.
  Form1_.Label6.setText(numberText(energy));
  // Once the ship is exploding the bars stay as they are and no second sequence starts.
  if (ending_) return;
  double v = numbers::textRounded(energy);
  if (v > kFullScale) {
    v = kFullScale;
    Form1_.Label6.setText(numberText(v));
  }
  if (v < 0) {
    gameOver();
    return;
  }
  Form1_.Label5.setText(numberText(v));
  Form1_.Shape2.setWidth(Form1_.Shape1.width() * v / kFullScale);
  Form1_.Label5.setLeft(Form1_.Shape2.left() + Form1_.Shape2.width() - Form1_.Label5.width() - 20);
  player_.Energy = v;
  Form1_.Shape6.setLeft(Form1_.Picture5.width() * player_.Energy / kPowerScale);
  // The power of the next shot never exceeds the energy: pull it down to just below.
  if (phaserPower() > player_.Energy) powerBarRelease(Form1_.Shape6.left() - 10);
}

void PlayerStatus::setDamage(double damage) {
  Form1_.Label7.setText(numberText(damage));
  if (ending_) return;
  double v = numbers::textRounded(damage);
  if (v < 0) {
    v = 0;
    Form1_.Label7.setText(numberText(v));
  }
  if (v > kFullScale) {
    gameOver();
    return;
  }
  Form1_.Label3.setText(numberText(v));
  Form1_.Shape4.setWidth(Form1_.Shape3.width() * v / kFullScale);
  Form1_.Label3.setLeft(Form1_.Shape4.left() + Form1_.Shape4.width() - Form1_.Label3.width() - 20);
  player_.Damage = v;
}

void PlayerStatus::powerBarRelease(double x) {
  const double width = Form1_.Picture5.width();
  // A release right of the bar's end, where a drag may end, counts as one at its end.
  if (x > width) x = width;
  Form1_.Label8.setText(numberText(std::floor(kPowerScale / width * x)));
  if (!(x > 0)) return;
  Form1_.Shape5.setWidth(x);
  phaserPower_ = static_cast<int>(numbers::roundHalfEven(kPowerScale / width * x));
  Form1_.HScroll4.setValue(phaserPower_);
  Form1_.Label8.setLeft(x - Form1_.Label8.width());
}

void PlayerStatus::gameOver() {
  ending_ = true;
  for (int k = 0; k < kExplosionFrames; ++k) {
    Form1_.EP8.setPicture(Form1_.Expl.picture(k));
    sensors_.pushOwnShipPicture();
    platform_.yield();
    platform_.block(kExplosionFrameMs);
  }
  Form1_.EP8.setPicture(Form1_.NoImage.picture());
  sensors_.pushOwnShipPicture();
  // Nothing moves or shoots behind the closing message; the program ends when it is dismissed,
  // so nothing is started again.
  holdRunningTimers(Form1_, Form3_);
  platform_.messageBox("You have destroyed the Enterprise!", "Congratulations!");
  platform_.endProgram();
}

}  // namespace core
