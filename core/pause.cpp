#include "core/pause.h"

#include "core/held_timers.h"
#include "platform/timer.h"

namespace core {
void Pause::run() {
  platform_.playSound(platform::Sound::kPause, true);
  // Nothing moves or shoots behind the box: every running timer is held, and the ticks that
  // came due during the sound go with it. Each starts afresh, a full interval, after OK.
  const std::vector<platform::Timer*> held = holdRunningTimers(mainWindow_, sensorsWindow_);
  platform_.messageBox("Pause", "Quorvane");
  for (platform::Timer* timer : held) timer->start();
}

}  // namespace core
