#include "core/pause.h"

#include <vector>

#include "platform/timer.h"

namespace core {
namespace {

// Played from the program's own directory.
constexpr const char* kPauseSound = "tea, earl Gray, Hot.wav";

// Every running timer of a window, its timer sets' elements among them.
void collectRunningTimers(const platform::Window& window, std::vector<platform::Timer*>& running) {
  platform::forEachControl(window, [&running](platform::Control& control) {
    if (control.kind() != platform::ControlKind::kTimer) return;
    auto& timer = static_cast<platform::Timer&>(control);
    if (timer.enabled()) running.push_back(&timer);
  });
}

}  // namespace

void Pause::run() {
  platform.playSound(platform.programDirectory() + kPauseSound, true);
  // Nothing moves or shoots behind the box: every running timer is held, and the ticks that
  // came due during the sound go with it. Each starts afresh, a full interval, after OK.
  std::vector<platform::Timer*> held;
  collectRunningTimers(Form1, held);
  collectRunningTimers(Form3, held);
  for (platform::Timer* timer : held) timer->stop();
  platform.messageBox("Pause", "Quorvane");
  for (platform::Timer* timer : held) timer->start();
}

}  // namespace core
