#include "core/pause.h"

#include "core/held_timers.h"
#include "platform/timer.h"

namespace core {
namespace {

// Played from the program's own directory.
constexpr const char* kPauseSound = "tea, earl Gray, Hot.wav";

}  // namespace

void Pause::run() {
  platform.playSound(platform.programDirectory() + kPauseSound, true);
  // Nothing moves or shoots behind the box: every running timer is held, and the ticks that
  // came due during the sound go with it. Each starts afresh, a full interval, after OK.
  const std::vector<platform::Timer*> held = holdRunningTimers(Form1, Form3);
  platform.messageBox("Pause", "Quorvane");
  for (platform::Timer* timer : held) timer->start();
}

}  // namespace core
