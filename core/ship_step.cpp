#include "core/ship_step.h"

#include <cmath>

#include "core/sensor_feed.h"
#include "core/ship_picture.h"
#include "core/view_refresh.h"
#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {
namespace {

using numbers::roundHalfEven;
using numbers::toInt16;

// Below this energy a ship crawls at kLowEnergySpeed.
constexpr int kLowEnergy = 500;
constexpr std::int16_t kLowEnergySpeed = 10;

}  // namespace

void ShipStep::step() {
  for (int i = 1; i <= world.ShipCount; ++i) {
    if (world.ShipDestroyed[i]) continue;
    if (world.ShipDamage[i] > rulebook::kFullScale || world.ShipEnergy[i] < 0) destroy(i);
    recover(i);
    if (world.ShipEnergy[i] < kLowEnergy) world.ShipSpeed[i] = kLowEnergySpeed;
    // Movement cost; up to speed 49 it rounds to nothing.
    world.ShipEnergy[i] = toInt16(roundHalfEven(world.ShipEnergy[i] - world.ShipSpeed[i] / 100.0));
    maybeChangeSpeed(i);
    maybeTurn(i, +1);
    maybeTurn(i, -1);
    move(i);
  }
  view_.ZRedraw();
}

void ShipStep::destroy(int i) {
  world.ShipDestroyed[i] = true;
  Form1.FSA(i).setPicture(Form1.Expl.picture(0));
  Form1.FerengiExplosion.load(i).start();
  world.RaceState[world.ShipRace[i]] = Attitude::kAtWar;
  sensors_.pushShipDestroyed(i);
}

void ShipStep::recover(int i) {
  // A code outside the race table recovers nothing.
  const rulebook::RaceRow* race = rulebook::raceRow(world.ShipRace[i]);
  if (race == nullptr) return;
  // Held at the 16-bit limit: a ship that only ever recovers stays at 32767.
  world.ShipEnergy[i] = toInt16(world.ShipEnergy[i] + race->energyRecovery);
  world.ShipDamage[i] = toInt16(world.ShipDamage[i] - race->damageRepair);
  if (world.ShipDamage[i] < 0) world.ShipDamage[i] = 0;
}

void ShipStep::maybeChangeSpeed(int i) {
  if (std::floor(50 * Rnd.next()) != 1) return;
  world.ShipSpeed[i] = static_cast<std::int16_t>(std::floor(300 * Rnd.next()));
}

void ShipStep::maybeTurn(int i, int by) {
  if (std::floor(50 * Rnd.next()) != 1 || world.ShipDestroyed[i]) return;
  const int heading = rulebook::wrappedHeading(world.ShipHeading[i] + by);
  world.ShipHeading[i] = static_cast<std::int16_t>(heading);
  const int race = world.ShipRace[i];
  if (rulebook::raceRow(race) == nullptr) return;
  Form1.FSA(i).setPicture(ShipPicture(Form1.ShipSets, race, heading));
  sensors_.pushShipPicture(i);
}

void ShipStep::move(int i) {
  const double a = numbers::headingAngle(world.ShipHeading[i]);
  world.ShipY[i] -= world.ShipSpeed[i] * std::cos(a);
  world.ShipX[i] += world.ShipSpeed[i] * std::sin(a);
}

}  // namespace core
