#include "core/hostile_ships.h"

#include "numbers/numbers.h"
#include "rulebook/limits.h"
#include "rulebook/races.h"

namespace core {

int jitteredHeading(int heading, double r) {
  return rulebook::wrappedHeading(static_cast<int>(numbers::roundHalfEven(heading + 3 * r - 1)));
}

void HostileShips::HostileReaction(int i) {
  if (ships_.ShipSpeed[i] > 25)
    ships_.ShipSpeed[i] = static_cast<std::int16_t>(ships_.ShipSpeed[i] - 10);
  // The sprite keeps its picture until the next random turn.
  ships_.ShipHeading[i] =
      static_cast<std::int16_t>(jitteredHeading(ships_.ShipHeading[i], Rnd_.next()));

  const int race = ships_.ShipRace[i];
  if (ships_.RaceState[race] == Attitude::kNeutral || ships_.ShipFiring[i]) return;
  alert_.clickAlert(0);
  alert_.SetAlert(2);
  // A code outside the race table, and a race without an interval of its own, keep the
  // template's.
  const rulebook::RaceRow* row = rulebook::raceRow(race);
  const int raceInterval = row == nullptr ? 0 : row->fireIntervalMs;
  openFire(i, raceInterval != 0 ? raceInterval : fireTimers_(0).interval());
}

void HostileShips::openFire(int i, int intervalMs) {
  if (ships_.ShipFiring[i]) return;
  platform::Timer& fire = fireTimers_.load(i);
  fire.start();
  fire.setInterval(intervalMs);
  ships_.ShipFiring[i] = true;
}

void HostileShips::CeaseFire(int i) {
  if (!ships_.ShipFiring[i]) return;
  ships_.ShipFiring[i] = false;
  fireTimers_.unload(i);
}

}  // namespace core
