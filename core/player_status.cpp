#include "core/player_status.h"

#include <cmath>

#include "core/held_timers.h"
#include "core/sensor_feed.h"
#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {
namespace {

using numbers::numberText;
using numbers::textNumber;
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
  world.Energy += kEnergyPerTick;
  world.Damage -= kRepairPerTick;
  for (int i = 1; i <= world.BaseCount; ++i) {
    if (!numbers::inView(world.BaseX[i], world.BaseY[i], world.PlayerX, world.PlayerY)) continue;
    if (numbers::overlaps(Form1.EP8.rect(), Form1.RB(i).rect())) {
      if (world.Energy < kDockedChargeBelow) world.Energy += kDockedCharge;
      world.Damage -= kDockedRepair;
    }
    statusRefresh();
  }
}

void PlayerStatus::statusRefresh() {
  Form1.Label6.setText(numberText(world.Energy));
  Form1.Label7.setText(numberText(world.Damage));
  sensors_.pushOwnShipReadouts();
  platform.yield();
}

void PlayerStatus::setEnergyFromLabel() {
  // Once the ship is exploding the bars stay as they are and no second sequence starts.
  if (ending_) return;
  double v = textNumber(Form1.Label6.text());
  if (v > kFullScale) {
    // The setter runs again for the limit first; this run goes on with the limit.
    Form1.Label6.setText(numberText(kFullScale));
    if (ending_) return;
    v = kFullScale;
  }
  if (v < 0) {
    gameOver();
    return;
  }
  Form1.Label5.setText(Form1.Label6.text());
  Form1.Shape2.setWidth(Form1.Shape1.width() * v / kFullScale);
  Form1.Label5.setLeft(Form1.Shape2.left() + Form1.Shape2.width() - Form1.Label5.width() - 20);
  world.Energy = v;
  Form1.Shape6.setLeft(Form1.Picture5.width() * world.Energy / kPowerScale);
  // The power of the next shot never exceeds the energy: pull it down to just below.
  if (phaserPower() > world.Energy) powerBarRelease(Form1.Shape6.left() - 10);
}

void PlayerStatus::setDamageFromLabel() {
  if (ending_) return;
  double v = textNumber(Form1.Label7.text());
  if (v < 0) {
    Form1.Label7.setText("0");
    if (ending_) return;
    v = 0;
  }
  if (v > kFullScale) {
    gameOver();
    return;
  }
  Form1.Label3.setText(Form1.Label7.text());
  Form1.Shape4.setWidth(Form1.Shape3.width() * v / kFullScale);
  Form1.Label3.setLeft(Form1.Shape4.left() + Form1.Shape4.width() - Form1.Label3.width() - 20);
  world.Damage = v;
}

int PlayerStatus::phaserPower() const {
  return Form1.HScroll4.value();
}

void PlayerStatus::powerBarRelease(double x) {
  const double width = Form1.Picture5.width();
  // A release right of the bar's end, where a drag may end, counts as one at its end.
  if (x > width) x = width;
  Form1.Label8.setText(numberText(std::floor(kPowerScale / width * x)));
  if (!(x > 0)) return;
  Form1.Shape5.setWidth(x);
  Form1.HScroll4.setValue(static_cast<int>(numbers::roundHalfEven(kPowerScale / width * x)));
  Form1.Label8.setLeft(x - Form1.Label8.width());
}

void PlayerStatus::gameOver() {
  ending_ = true;
  for (int k = 0; k < kExplosionFrames; ++k) {
    Form1.EP8.setPicture(Form1.Expl.picture(k));
    sensors_.pushOwnShipPicture();
    platform.yield();
    platform.block(kExplosionFrameMs);
  }
  Form1.EP8.setPicture(Form1.NoImage.picture());
  sensors_.pushOwnShipPicture();
  // Nothing moves or shoots behind the closing message; the program ends when it is dismissed,
  // so nothing is started again.
  holdRunningTimers(Form1, Form3);
  platform.messageBox("You have destroyed the Enterprise!", "Congratulations!");
  platform.endProgram();
}

}  // namespace core
