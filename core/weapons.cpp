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
    crosshair.setLeft(Form1.EP8.left());
    crosshair.setTop(Form1.EP8.top());
  }
  crosshair.setVisible(true);
  Form1.SetAlert(2);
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
  if (Form1.Target.visible() && shift != modifiers::kCtrl) {
    if (!firePhaser()) return;
  }
  if (Form1.TTarget.visible() && shift != modifiers::kShift) launchTorpedo();
}

bool Weapons::firePhaser() {
  platform::Label& target = Form1.Target;
  target.setVisible(false);
  const int power = status_.phaserPower();
  if (world.Energy - power < kEnergyReserve) return false;

  platform::DrawingArea& view = Form1.Picture1;
  const double x1 = centreX(Form1.EP8);
  const double y1 = centreY(Form1.EP8);
  const double x2 = centreX(target);
  const double y2 = centreY(target);
  view.line(x1, y1, x2, y2, kRed);
  platform.block(kBeamMs);
  world.Energy -= power;
  for (int i = 1; i <= world.ShipCount; ++i) {
    if (!numbers::inView(world.ShipX[i], world.ShipY[i], world.PlayerX, world.PlayerY)) continue;
    if (world.ShipDestroyed[i]) continue;
    if (numbers::overlaps(target.rect(), Form1.FSA(i).rect())) hitShip(i, power);
  }
  // Erased in black: star points under the beam stay dark until the next refresh.
  view.line(x1, y1, x2, y2, kBlack);
  return true;
}

void Weapons::hitShip(int i, int power) {
  world.ShipDamage[i] = toInt16(world.ShipDamage[i] + kPhaserDamageFactor * power);
  sensors_.pushShipReadouts(i);
  // While the animation of an earlier hit runs, a hit only does damage.
  if (world.HitAnimActive) return;
  platform::Image& hit = Form1.Expo.load(1);
  hit.setLeft(centreX(Form1.Target));
  hit.setTop(centreY(Form1.Target));
  hit.setVisible(true);
  hit.setPicture(Form1.Explosion.picture(0));
  Form1.Timer4.start();
  world.HitAnimActive = true;
  Attitude& attitude = world.RaceState[world.ShipRace[i]];
  if (attitude != Attitude::kAtWar) attitude = Attitude::kProvoked;
  // Whatever the race, a ship that was hit fires back at the template's interval.
  hostile_.openFire(i, Form1.FerengiFire(0).interval());
}

void Weapons::launchTorpedo() {
  Form1.TTarget.setVisible(false);
  const int n = ++world.TorpedoCount;
  if (n > rulebook::kTorpedoRecords) return;
  Form1.Tpd.load(n);
  // Positions beyond the 16-bit range are kept at its nearest end.
  world.TorpedoX[n] = toInt16(world.PlayerX);
  world.TorpedoY[n] = toInt16(world.PlayerY);
}

void Weapons::hitAnimationTick() {
  if (!Form1.Expo.exists(1)) {
    world.HitAnimActive = false;
    Form1.Timer4.stop();
    return;
  }
  platform::Image& hit = Form1.Expo(1);
  const platform::Picture shown = hit.picture();
  if (shown == Form1.Explosion.picture(0)) {
    hit.setPicture(Form1.Explosion.picture(1));
  } else if (shown == Form1.Explosion.picture(1)) {
    hit.setPicture(Form1.Explosion.picture(2));
  } else if (shown == Form1.Explosion.picture(2)) {
    Form1.Expo.unload(1);
    world.HitAnimActive = false;
    Form1.Timer4.stop();
  }
}

void Weapons::fireTick(int i) {
  if (world.ShipEnergy[i] < kShotEnergy) {
    world.ShipAimX[i] = 0;
    world.ShipAimY[i] = 0;
  }
  sensors_.pushShipReadouts(i);
  const platform::Image& ship = Form1.FSA(i);
  if (!ship.visible() || world.ShipDestroyed[i]) return;
  const platform::Image& player = Form1.EP8;
  if (world.ShipAimX[i] == 0) {
    world.ShipSpeed[i] = kAimingSpeed;
    world.ShipAimX[i] = toInt16(player.left() - ship.left());
    world.ShipAimY[i] = toInt16(player.top() - ship.top());
    return;
  }
  world.ShipSpeed[i] = kShootingSpeed;
  world.ShipEnergy[i] = toInt16(world.ShipEnergy[i] - kShotCost);
  // The player's centre when the ship aimed, moved along with the ship's sprite since.
  const double ex = ship.left() + player.width() / 2 + world.ShipAimX[i];
  const double ey = ship.top() + player.height() / 2 + world.ShipAimY[i];
  const double sx = centreX(ship);
  const double sy = centreY(ship);
  platform::DrawingArea& view = Form1.Picture1;
  view.line(sx, sy, ex, ey, kRed);
  platform.block(kShotMs);
  view.line(sx, sy, ex, ey, kBlack);
  if (strictlyInside(ex, ey, player.rect())) {
    world.Damage += kHitDamage;
    status_.statusRefresh();
  }
  world.ShipAimX[i] = 0;
  world.ShipAimY[i] = 0;
}

void Weapons::explosionTick(int i) {
  const platform::Image& ship = Form1.FSA(i);
  if (strictlyInside(Form1.EP8.left(), Form1.EP8.top(), ship.rect())) {
    world.Damage += kHitDamage;
    status_.statusRefresh();
  }
  ++world.ExplFrame[i];
  if (world.ExplFrame[i] == rulebook::kExplosionFrames) {
    world.ExplFrame[i] = 0;
    Form1.FerengiExplosion.unload(i);
    Form1.FSA(i).setPicture(Form1.NoImage.picture());
    world.ShipGone[i] = true;
    return;
  }
  Form1.FSA(i).setPicture(Form1.Expl.picture(world.ExplFrame[i]));
}

}  // namespace core
