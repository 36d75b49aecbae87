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

void Weapons::steerPhaser(int keyCode) {
  steer(parts_.phaserCrosshair, keyCode);
}

void Weapons::steerTorpedo(int keyCode) {
  steer(parts_.torpedoCrosshair, keyCode);
}

void Weapons::steer(platform::Label& crosshair, int keyCode) {
  if (!crosshair.visible()) {
    crosshair.setLeft(parts_.playerSprite.left());
    crosshair.setTop(parts_.playerSprite.top());
  }
  crosshair.setVisible(true);
  parts_.alert.SetAlert(2);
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
  if (parts_.phaserCrosshair.visible() && shift != modifiers::kCtrl) {
    if (!firePhaser()) return;
  }
  if (parts_.torpedoCrosshair.visible() && shift != modifiers::kShift) launchTorpedo();
}

bool Weapons::firePhaser() {
  platform::Label& target = parts_.phaserCrosshair;
  target.setVisible(false);
  const int power = status_.phaserPower();
  if (player_.Energy - power < kEnergyReserve) return false;

  platform::DrawingArea& view = parts_.view;
  const double x1 = centreX(parts_.playerSprite);
  const double y1 = centreY(parts_.playerSprite);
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
    if (numbers::overlaps(target.rect(), parts_.shipSprites(i).rect())) hitShip(i, power);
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
  platform::Image& hit = parts_.hitSprites.load(1);
  hit.setLeft(centreX(parts_.phaserCrosshair));
  hit.setTop(centreY(parts_.phaserCrosshair));
  hit.setVisible(true);
  hitFrame_ = 0;
  hit.setPicture(parts_.hitPictures.picture(hitFrame_));
  parts_.hitAnimationTimer.start();
  HitAnimActive_ = true;
  Attitude& attitude = ships_.RaceState[ships_.ShipRace[i]];
  if (attitude != Attitude::kAtWar) attitude = Attitude::kProvoked;
  // Whatever the race, a ship that was hit fires back at the template's interval.
  hostile_.openFire(i, parts_.fireTimers(0).interval());
}

void Weapons::launchTorpedo() {
  parts_.torpedoCrosshair.setVisible(false);
  const int n = ++torpedoes_.TorpedoCount;
  if (n > rulebook::kTorpedoRecords) return;
  parts_.torpedoSprites.load(n);
  // Positions beyond the 16-bit range are kept at its nearest end.
  torpedoes_.TorpedoX[n] = toInt16(player_.PlayerX);
  torpedoes_.TorpedoY[n] = toInt16(player_.PlayerY);
}

void Weapons::hitAnimationTick() {
  if (!parts_.hitSprites.exists(1)) {
    HitAnimActive_ = false;
    parts_.hitAnimationTimer.stop();
    return;
  }
  // One frame a tick, each of the hit pictures in turn; then the hit is gone.
  if (hitFrame_ + 1 < parts_.hitPictures.size()) {
    ++hitFrame_;
    parts_.hitSprites(1).setPicture(parts_.hitPictures.picture(hitFrame_));
    return;
  }
  parts_.hitSprites.unload(1);
  HitAnimActive_ = false;
  parts_.hitAnimationTimer.stop();
}

void Weapons::fireTick(int i) {
  if (ships_.ShipEnergy[i] < kShotEnergy) {
    ships_.ShipAimX[i] = 0;
    ships_.ShipAimY[i] = 0;
  }
  sensors_.pushShipReadouts(i);
  const platform::Image& ship = parts_.shipSprites(i);
  if (!ship.visible() || ships_.ShipDestroyed[i]) return;
  const platform::Image& playerSprite = parts_.playerSprite;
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
  platform::DrawingArea& view = parts_.view;
  view.line(sx, sy, ex, ey, kRed);
  platform_.block(kShotMs);
  view.line(sx, sy, ex, ey, kBlack);
  if (strictlyInside(ex, ey, playerSprite.rect())) status_.takeHit(kHitDamage);
  ships_.ShipAimX[i] = 0;
  ships_.ShipAimY[i] = 0;
}

void Weapons::explosionTick(int i) {
  const platform::Image& ship = parts_.shipSprites(i);
  if (strictlyInside(parts_.playerSprite.left(), parts_.playerSprite.top(), ship.rect())) {
    status_.takeHit(kHitDamage);
  }
  ++ships_.ExplFrame[i];
  if (ships_.ExplFrame[i] == rulebook::kExplosionFrames) {
    ships_.ExplFrame[i] = 0;
    parts_.explosionTimers.unload(i);
    parts_.shipSprites(i).setPicture(parts_.noImage.picture());
    ships_.ShipGone[i] = true;
    return;
  }
  parts_.shipSprites(i).setPicture(parts_.explosionPictures.picture(ships_.ExplFrame[i]));
}

}  // namespace core
