#include "core/weapons.h"

#include "core/hostile_ships.h"
#include "core/player_status.h"
#include "core/sensor_feed.h"
#include "numbers/numbers.h"
#include "platform/keys.h"
#include "rulebook/limits.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;
using numbers::toInt16;
using platform::colors::kBlack;
using platform::colors::kRed;

// How far an arrow moves a crosshair.
constexpr double kCrosshairStep = 200;
// A shot must leave at least this much energy.
constexpr double kEnergyReserve = 50;
constexpr int kBeamMs = 100;
constexpr int kShotMs = 500;
// A phaser hit does this many times the power in damage.
constexpr int kPhaserDamageFactor = 3;
// Below this energy a firing ship only aims.
constexpr int kShotEnergy = 150;
constexpr int kShotCost = 100;
constexpr std::int16_t kAimingSpeed = 10;
constexpr std::int16_t kShootingSpeed = 100;
// Damage to the player from a shot that hits, and from each frame of a blast.
constexpr double kHitDamage = 100;

double centreX(const platform::Control& c) {
  return c.left() + c.width() / 2;
}

double centreY(const platform::Control& c) {
  return c.top() + c.height() / 2;
}

// Whether a point lies strictly inside a rectangle.
bool strictlyInside(double x, double y, const platform::Rect& r) {
  return r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height;
}

}  // namespace

void Weapons::steer(platform::Label& crosshair, int keyCode) {
  if (!crosshair.visible()) {
    crosshair.setLeft(Form1_.EP8.left());
    crosshair.setTop(Form1_.EP8.top());
  }
  crosshair.setVisible(true);
  Form1_.SetAlert(2);
  switch (keyCode) {
    case keys::kLeft:
      crosshair.setLeft(crosshair.left() - kCrosshairStep);
      break;
    case keys::kUp:
      crosshair.setTop(crosshair.top() - kCrosshairStep);
      break;
    case keys::kRight:
      crosshair.setLeft(crosshair.left() + kCrosshairStep);
      break;
    case keys::kDown:
      crosshair.setTop(crosshair.top() + kCrosshairStep);
      break;
    default:
      break;
  }
}

void Weapons::KeyUp(int, int shift) {
  if (Form1_.Target.visible() && shift != modifiers::kCtrl) {
    if (!firePhaser()) return;
  }
  if (Form1_.TTarget.visible() && shift != modifiers::kShift) launchTorpedo();
}

bool Weapons::firePhaser() {
  platform::Label& target = Form1_.Target;
  target.setVisible(false);
  const int power = status_.phaserPower();
  if (player_.Energy - power < kEnergyReserve) return false;

  platform::DrawingArea& view = Form1_.Picture1;
  const double x1 = centreX(Form1_.EP8);
  const double y1 = centreY(Form1_.EP8);
  const double x2 = centreX(target);
  const double y2 = centreY(target);
  view.line(x1, y1, x2, y2, kRed);
  platform_.block(kBeamMs);
  status_.drawEnergy(power);
  for (int i = 1; i <= ships_.ShipCount; ++i) {
    if (!numbers::inView(ships_.ShipX[i], ships_.ShipY[i], player_.PlayerX, player_.PlayerY)) {
      continue;
    }
    if (ships_.ShipDestroyed[i]) continue;
    if (numbers::overlaps(target.rect(), Form1_.FSA(i).rect())) hitShip(i, power);
  }
  // Erased in black: star points under the beam stay dark until the next refresh.
  view.line(x1, y1, x2, y2, kBlack);
  return true;
}

void Weapons::hitShip(int i, int power) {
  ships_.ShipDamage[i] = toInt16(ships_.ShipDamage[i] + kPhaserDamageFactor * power);
  sensors_.pushShipReadouts(i);
  // While the animation of an earlier hit runs, a hit only does damage.
  if (HitAnimActive_) return;
  platform::Image& hit = Form1_.Expo.load(1);
  hit.setLeft(centreX(Form1_.Target));
  hit.setTop(centreY(Form1_.Target));
  hit.setVisible(true);
  hitFrame_ = 0;
  hit.setPicture(Form1_.Explosion.picture(hitFrame_));
  Form1_.Timer4.start();
  HitAnimActive_ = true;
  Attitude& attitude = ships_.RaceState[ships_.ShipRace[i]];
  if (attitude != Attitude::kAtWar) attitude = Attitude::kProvoked;
  // Whatever the race, a ship that was hit fires back at the template's interval.
  hostile_.openFire(i, Form1_.FerengiFire(0).interval());
}

void Weapons::launchTorpedo() {
  Form1_.TTarget.setVisible(false);
  const int n = ++torpedoes_.TorpedoCount;
  if (n > rulebook::kTorpedoRecords) return;
  Form1_.Tpd.load(n);
  // Positions beyond the 16-bit range are kept at its nearest end.
  torpedoes_.TorpedoX[n] = toInt16(player_.PlayerX);
  torpedoes_.TorpedoY[n] = toInt16(player_.PlayerY);
}

void Weapons::hitAnimationTick() {
  if (!Form1_.Expo.exists(1)) {
    HitAnimActive_ = false;
    Form1_.Timer4.stop();
    return;
  }
  // One frame a tick, each of the hit pictures in turn; then the hit is gone.
  if (hitFrame_ + 1 < Form1_.Explosion.size()) {
    ++hitFrame_;
    Form1_.Expo(1).setPicture(Form1_.Explosion.picture(hitFrame_));
    return;
  }
  Form1_.Expo.unload(1);
  HitAnimActive_ = false;
  Form1_.Timer4.stop();
}

void Weapons::fireTick(int i) {
  if (ships_.ShipEnergy[i] < kShotEnergy) {
    ships_.ShipAimX[i] = 0;
    ships_.ShipAimY[i] = 0;
  }
  sensors_.pushShipReadouts(i);
  const platform::Image& ship = Form1_.FSA(i);
  if (!ship.visible() || ships_.ShipDestroyed[i]) return;
  const platform::Image& playerSprite = Form1_.EP8;
  if (ships_.ShipAimX[i] == 0) {
    ships_.ShipSpeed[i] = kAimingSpeed;
    ships_.ShipAimX[i] = toInt16(playerSprite.left() - ship.left());
    ships_.ShipAimY[i] = toInt16(playerSprite.top() - ship.top());
    return;
  }
  ships_.ShipSpeed[i] = kShootingSpeed;
  ships_.ShipEnergy[i] = toInt16(ships_.ShipEnergy[i] - kShotCost);
  // The player's centre when the ship aimed, moved along with the ship's sprite since.
  const double ex = ship.left() + playerSprite.width() / 2 + ships_.ShipAimX[i];
  const double ey = ship.top() + playerSprite.height() / 2 + ships_.ShipAimY[i];
  const double sx = centreX(ship);
  const double sy = centreY(ship);
  platform::DrawingArea& view = Form1_.Picture1;
  view.line(sx, sy, ex, ey, kRed);
  platform_.block(kShotMs);
  view.line(sx, sy, ex, ey, kBlack);
  if (strictlyInside(ex, ey, playerSprite.rect())) status_.takeHit(kHitDamage);
  ships_.ShipAimX[i] = 0;
  ships_.ShipAimY[i] = 0;
}

void Weapons::explosionTick(int i) {
  const platform::Image& ship = Form1_.FSA(i);
  if (strictlyInside(Form1_.EP8.left(), Form1_.EP8.top(), ship.rect())) {
    status_.takeHit(kHitDamage);
  }
  ++ships_.ExplFrame[i];
  if (ships_.ExplFrame[i] == rulebook::kExplosionFrames) {
    ships_.ExplFrame[i] = 0;
    Form1_.FerengiExplosion.unload(i);
    Form1_.FSA(i).setPicture(Form1_.NoImage.picture());
    ships_.ShipGone[i] = true;
    return;
  }
  Form1_.FSA(i).setPicture(Form1_.Expl.picture(ships_.ExplFrame[i]));
}

}  // namespace core
