// Runs the game's timers on QTimers, on the GUI thread, on a schedule of their own: each tick
// arms a single-shot QTimer for the next due time. A tick that comes due while the timer's own
// handler runs waits, as one pending tick, until that handler returns; missed ticks are not made
// up.
#pragma once

#include <QTimer>
#include <chrono>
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
  using Clock = std::chrono::steady_clock;

  struct Entry {
    QTimer* qtimer;  // single-shot, armed for the next due tick
    Clock::time_point due{};
    bool running = false;
    bool inHandler = false;
    // A tick came due while the handler ran; it is delivered once the handler returns.
    bool pending = false;
  };

  // Arms the QTimer for the entry's due time, at once if that has passed.
  static void arm(Entry& entry);
  void tick(Timer& timer);

  std::unordered_map<const Timer*, Entry> entries_;
};

}  // namespace platform::qt
