// Runs the game's timers on QTimers: one precise QTimer per bound timer, ticks on the GUI
// thread, and a timer's tick is never delivered again while its own handler runs.
#pragma once

#include <QTimer>
#include <unordered_map>

#include "platform/timer.h"

namespace platform::qt {

class TimerDriver {
 public:
  TimerDriver() = default;
  TimerDriver(const TimerDriver&) = delete;
  TimerDriver& operator=(const TimerDriver&) = delete;
  ~TimerDriver();

  // Starts counting when the timer is enabled with a positive interval.
  void bind(Timer& timer);
  // A full interval counts from now; an interval of zero or less stops it.
  void restart(Timer& timer);
  void stop(Timer& timer);
  // Stops the timer for good; safe from inside its own tick.
  void release(Timer& timer);

  bool isRunning(const Timer& timer) const;

 private:
  struct Entry {
    QTimer* qtimer;
    bool inHandler = false;
  };

  void tick(Timer& timer);

  std::unordered_map<const Timer*, Entry> entries_;
};

}  // namespace platform::qt
