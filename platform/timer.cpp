/*
 * Keeps a timer's interval and running flag, and tells the observer, when there is one, to restart
 * or stop the schedule.
 */
#include "platform/timer.h"

#include <utility>

namespace platform {

Timer::Timer(std::string name, int intervalMs, bool enabled, int index)
    : Control(this, std::move(name), index), interval_(intervalMs), running_(enabled) {}

void Timer::setInterval(int intervalMs) {
  interval_ = intervalMs;
  if (running_ && observer() != nullptr) observer()->timerRestarted(*this);
}

void Timer::setEnabled(bool enabled) {
  // Enabling a timer that already runs ends here, so a repeated start does not begin its interval
  // again.
  if (running_ == enabled) return;
  running_ = enabled;
  if (observer() == nullptr) return;
  if (enabled) {
    observer()->timerRestarted(*this);
  } else {
    observer()->timerStopped(*this);
  }
}

std::unique_ptr<Timer> copyElement(const Timer& templ, int index) {
  return std::make_unique<Timer>(templ.name(), templ.interval(), false, index);
}

}  // namespace platform
