#include "core/hostile_ships.h"

#include "numbers/numbers.h"
#include "rulebook/limits.h"
#include "rulebook/races.h"

namespace core {

int jitteredHeading(int heading, double r) {
  return rulebook::wrappedHeading(static_cast<int>(numbers::roundHalfEven(heading + 3 * r - 1)));
}

void HostileShips::HostileReaction(int i) {
  if (world.ShipSpeed[i] > 25)
    world.ShipSpeed[i] = static_cast<std::int16_t>(world.ShipSpeed[i] - 10);
  // The sprite keeps its picture until the next random turn.
  world.ShipHeading[i] =
      static_cast<std::int16_t>(jitteredHeading(world.ShipHeading[i], Rnd.next()));

  const int race = world.ShipRace[i];
  if (world.RaceState[race] == Attitude::kNeutral || world.ShipFiring[i]) return;
  Form1.clickAlert(0);
  Form1.SetAlert(2);
  // A code outside the race table, and a race without an interval of its own, keep the
  // template's.
  const rulebook::RaceRow* row = rulebook::raceRow(race);
  const int raceInterval = row == nullptr ? 0 : row->fireIntervalMs;
  openFire(i, raceInterval != 0 ? raceInterval : Form1.FerengiFire(0).interval());
}

void HostileShips::openFire(int i, int intervalMs) {
  if (world.ShipFiring[i]) return;
  platform::Timer& fire = Form1.FerengiFire.load(i);
  fire.start();
  fire.setInterval(intervalMs);
  world.ShipFiring[i] = true;
}

void HostileShips::CeaseFire(int i) {
  if (!world.ShipFiring[i]) return;
  world.ShipFiring[i] = false;
  Form1.FerengiFire.unload(i);
}

}  // namespace core
