#include "platform/qt/timer_driver.h"

#include <functional>

namespace platform::qt {

TimerDriver::~TimerDriver() {
  for (auto& [timer, entry] : entries_) delete entry.qtimer;
}

void TimerDriver::bind(Timer& timer) {
  if (entries_.count(&timer) != 0) return;
  auto* qtimer = new QTimer();
  qtimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(qtimer, &QTimer::timeout, qtimer, [this, &timer] { tick(timer); });
  entries_.emplace(&timer, Entry{qtimer});
  if (timer.enabled()) restart(timer);
}

void TimerDriver::restart(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found == entries_.end()) return;
  if (timer.interval() > 0) {
    found->second.qtimer->start(timer.interval());
  } else {
    found->second.qtimer->stop();
  }
}

void TimerDriver::stop(Timer& timer) {
  auto found = entries_.find(&timer);
  if (found != entries_.end()) found->second.qtimer->stop();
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
  return found != entries_.end() && found->second.qtimer->isActive();
}

void TimerDriver::tick(Timer& timer) {
  auto found = entries_.find(&timer);
  // Qt itself skips a timer whose slot is running, but not once the timer was restarted
  // from inside it: such a tick is dropped, as Qt drops a tick that comes due meanwhile.
  if (found == entries_.end() || found->second.inHandler) return;
  found->second.inHandler = true;
  // The handler may destroy the timer: run a copy and find the entry again afterwards.
  const std::function<void()> handler = timer.onTick;
  if (handler) handler();
  auto after = entries_.find(&timer);
  if (after != entries_.end()) after->second.inHandler = false;
}

}  // namespace platform::qt
