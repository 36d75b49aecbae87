/*
 * Collects the running timers of both windows and then stops them. Timers that were already off
 * are left out of the result, so a caller that starts the returned ones wakes nothing else.
 */
#include "core/held_timers.h"

namespace core {
namespace {

void collectRunningTimers(const platform::Window& window, std::vector<platform::Timer*>& running) {
  platform::forEachControl(window, [&running](platform::Control& control) {
    platform::Timer* timer = control.as<platform::Timer>();
    if (timer != nullptr && timer->enabled()) running.push_back(timer);
  });
}

}  // namespace

std::vector<platform::Timer*> holdRunningTimers(platform::Window& main, platform::Window& sensors) {
  std::vector<platform::Timer*> held;
  collectRunningTimers(main, held);
  collectRunningTimers(sensors, held);
  for (platform::Timer* timer : held) timer->stop();
  return held;
}

}  // namespace core
