// A timer: a tick handler run every interval milliseconds while enabled. Starting it, or
// giving a running timer a new interval, counts a full interval from then; the adapter that
// observes it keeps the schedule.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"

namespace platform {

class Timer : public Control {
 public:
  Timer(std::string name, int intervalMs, bool enabled, int index = -1);

  int interval() const { return interval_; }
  void setInterval(int intervalMs);
  bool enabled() const { return running_; }
  void setEnabled(bool enabled);
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }

  std::function<void()> onTick;

 private:
  int interval_;
  bool running_;
};

// A new element of a timer set: stopped, with the template's interval.
std::unique_ptr<Timer> copyElement(const Timer& templ, int index);

}  // namespace platform
