#include "core/held_timers.h"

namespace core {
namespace {

void collectRunningTimers(const platform::Window& window, std::vector<platform::Timer*>& running) {
  platform::forEachControl(window, [&running](platform::Control& control) {
    if (control.kind() != platform::ControlKind::kTimer) return;
    auto& timer = static_cast<platform::Timer&>(control);
    if (timer.enabled()) running.push_back(&timer);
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
