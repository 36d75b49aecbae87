#include "platform/qt/timer_driver.h"

#include <algorithm>
#include <functional>

namespace platform::qt {

TimerDriver::~TimerDriver() {
  for (auto& [timer, entry] : entries_) delete entry.qtimer;
}

void TimerDriver::bind(Timer& timer) {
  if (entries_.count(&timer) != 0) return;
  auto* qtimer = new QTimer();
  qtimer->setTimerType(Qt::PreciseTimer);
  qtimer->setSingleShot(true);
  QObject::connect(qtimer, &QTimer::timeout, qtimer, [this, &timer] { tick(timer); });
  entries_.emplace(&timer, Entry{qtimer});
  if (timer.enabled()) restart(timer);
}

void TimerDriver::restart(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found == entries_.end()) return;
  if (timer.interval() <= 0) {
    stop(timer);
    return;
  }
  Entry& entry = found->second;
  entry.running = true;
  entry.pending = false;
  entry.due = Clock::now() + std::chrono::milliseconds(timer.interval());
  arm(entry);
}

void TimerDriver::stop(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found == entries_.end()) return;
  found->second.running = false;
  found->second.pending = false;
  found->second.qtimer->stop();
}

void TimerDriver::release(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found == entries_.end()) return;
  found->second.qtimer->stop();
  // The QTimer may be the sender of the tick running now.
  found->second.qtimer->deleteLater();
  entries_.erase(found);
}

bool TimerDriver::isRunning(const Timer& timer) const {
  auto found = entries_.find(&timer);
  return found != entries_.end() && found->second.running;
}

void TimerDriver::arm(Entry& entry) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(entry.due - Clock::now());
  entry.qtimer->start(std::max(wait, std::chrono::milliseconds(0)));
}

void TimerDriver::tick(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found == entries_.end()) return;
  Entry& entry = found->second;
  if (entry.inHandler) {
    entry.pending = true;
    return;
  }
  // The next tick counts from this one's due time; ticks missed while the thread was busy are
  // not made up. The handler may restart or stop the timer, which overrides this.
  const Clock::time_point now = Clock::now();
  const std::chrono::milliseconds interval(timer.interval());
  entry.due += interval;
  if (entry.due <= now) entry.due = now + interval;
  arm(entry);
  entry.inHandler = true;
  // The handler may destroy the timer: run a copy and find the entry again afterwards.
  const std::function<void()> handler = timer.onTick;
  if (handler) handler();
  auto after = entries_.find(&timer);
  if (after == entries_.end()) return;
  after->second.inHandler = false;
  if (after->second.pending) {
    after->second.pending = false;
    after->second.qtimer->start(0);
  }
}

}  // namespace platform::qt
