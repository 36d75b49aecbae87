/*
 * Advances the other ships by one tick and then redraws the view from their new positions. Each
 * ship not yet destroyed is tested for destruction, recovers, pays for its movement, may change
 * speed or turn, and moves. Destruction sets the ship's race at war, which the view refresh reads
 * when it decides which ships in view react.
 */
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
  for (int i = 1; i <= ships_.ShipCount; ++i) {
    if (ships_.ShipDestroyed[i]) continue;
    // Both limits are strict: a ship with damage exactly at full scale or energy exactly 0
    // survives. A ship destroyed here still finishes this tick's step and is skipped from the next
    // one on.
    if (ships_.ShipDamage[i] > rulebook::kFullScale || ships_.ShipEnergy[i] < 0) destroy(i);
    recover(i);
    if (ships_.ShipEnergy[i] < kLowEnergy) ships_.ShipSpeed[i] = kLowEnergySpeed;
    // Movement cost; up to speed 49 it rounds to nothing.
    ships_.ShipEnergy[i] =
        toInt16(roundHalfEven(ships_.ShipEnergy[i] - ships_.ShipSpeed[i] / 100.0));
    maybeChangeSpeed(i);
    maybeTurn(i, +1);
    maybeTurn(i, -1);
    move(i);
  }
  view_.ZRedraw();
}

void ShipStep::destroy(int i) {
  ships_.ShipDestroyed[i] = true;
  sprites_.shipSprites(i).setPicture(sprites_.explosionPictures.picture(0));
  sprites_.explosionTimers.load(i).start();
  ships_.RaceState[ships_.ShipRace[i]] = Attitude::kAtWar;
  sensors_.pushShipDestroyed(i);
}

void ShipStep::recover(int i) {
  // A code outside the race table recovers nothing.
  const rulebook::RaceRow* race = rulebook::raceRow(ships_.ShipRace[i]);
  if (race == nullptr) return;
  // Held at the 16-bit limit: a ship that only ever recovers stays at 32767.
  ships_.ShipEnergy[i] = toInt16(ships_.ShipEnergy[i] + race->energyRecovery);
  ships_.ShipDamage[i] = toInt16(ships_.ShipDamage[i] - race->damageRepair);
  if (ships_.ShipDamage[i] < 0) ships_.ShipDamage[i] = 0;
}

void ShipStep::maybeChangeSpeed(int i) {
  // Hits for draws from 0.02 to just under 0.04, one chance in 50; the new speed is then 0 to 299.
  if (std::floor(50 * Rnd_.next()) != 1) return;
  ships_.ShipSpeed[i] = static_cast<std::int16_t>(std::floor(300 * Rnd_.next()));
}

void ShipStep::maybeTurn(int i, int by) {
  // The destroyed test keeps a turn from replacing the explosion picture set earlier in the same
  // step.
  if (std::floor(50 * Rnd_.next()) != 1 || ships_.ShipDestroyed[i]) return;
  const int heading = rulebook::wrappedHeading(ships_.ShipHeading[i] + by);
  ships_.ShipHeading[i] = static_cast<std::int16_t>(heading);
  const int race = ships_.ShipRace[i];
  if (rulebook::raceRow(race) == nullptr) return;
  sprites_.shipSprites(i).setPicture(ShipPicture(sprites_.shipPictureSets, race, heading));
  sensors_.pushShipPicture(i);
}

void ShipStep::move(int i) {
  const double a = numbers::headingAngle(ships_.ShipHeading[i]);
  // Y grows downwards, so an angle of 0 moves the ship straight up and a quarter turn moves it
  // right.
  ships_.ShipY[i] -= ships_.ShipSpeed[i] * std::cos(a);
  ships_.ShipX[i] += ships_.ShipSpeed[i] * std::sin(a);
}

}  // namespace core
