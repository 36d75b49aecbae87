// How the other ships answer a hostile player: a ship in view slows down, jitters its course
// and, once its race is no longer neutral, opens fire; a ship that leaves the view ceases
// fire. Opening fire is written here once, for the ship step's reaction and for a phaser hit.
#pragma once

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "screens/alert_display.h"

namespace core {

// A course jittered by a draw r in [0, 1): changed by -1, 0, +1 or +2 (rounded half to even),
// then above 7 becomes 0 and, separately, below 0 becomes 7.
int jitteredHeading(int heading, double r);

class HostileShips {
 public:
  // Changes the other ships' speeds, courses and fire, with draws from Rnd; raises the alert
  // when a ship opens fire, and loads and unloads the ships' fire timers.
  HostileShips(OtherShips& ships, platform::Random& Rnd, screens::AlertDisplay& alert,
               platform::ControlSet<platform::Timer>& fireTimers)
      : ships_(ships), Rnd_(Rnd), alert_(alert), fireTimers_(fireTimers) {}

  // Ship i in view while its race is at war or a crosshair is up.
  void HostileReaction(int i);
  // Ship i loads its fire timer i and fires every intervalMs; nothing happens
  // while it is already firing.
  void openFire(int i, int intervalMs);
  // A ship that was firing stops.
  void CeaseFire(int i);

 private:
  OtherShips& ships_;
  platform::Random& Rnd_;
  screens::AlertDisplay& alert_;
  platform::ControlSet<platform::Timer>& fireTimers_;
};

}  // namespace core
