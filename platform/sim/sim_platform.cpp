/*
 * Keeps a virtual clock, a schedule of timers and a queue of posted events, and hands what is due
 * to its handlers one at a time. Binding a window walks its control tree, makes this object the
 * observer of each control and enters the timers; the observer calls then keep the schedule in
 * step with the tree. runUntil and yield both rely on deliverNext, which picks the earliest due
 * event and moves the clock up to it. Blocking and waited sounds move the clock without delivering
 * events themselves.
 */
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/units.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform::sim {
namespace {

// Infinity lies beyond any finite limit, so a stopped timer keeps its entry but is not picked by
// deliverNext.
constexpr double kStopped = std::numeric_limits<double>::infinity();

std::string settingKey(std::string_view application, std::string_view section,
                       std::string_view key) {
  return std::string(application) + "/" + std::string(section) + "/" + std::string(key);
}

}  // namespace

SimPlatform::SimPlatform() = default;
SimPlatform::~SimPlatform() = default;

// A time already past is accepted: the event goes out at the next delivery and the clock does not
// move back.
void SimPlatform::post(double atMs, std::function<void()> event) {
  posted_.push_back(Posted{atMs, nextOrder_++, std::move(event)});
}

void SimPlatform::keyDown(int keyCode, int shift) {
  if (activeWindow_ == nullptr) return;
  Window& window = *activeWindow_;
  Control* focused = window.focused();
  const bool arrow = keyCode == keys::kUp || keyCode == keys::kDown;
  ListBox* list = focused != nullptr ? focused->as<ListBox>() : nullptr;
  if (!window.keyPreview() && arrow && list != nullptr) {
    const int last = static_cast<int>(list->items().size()) - 1;
    // With nothing selected, either arrow selects the first entry.
    int row =
        list->selectedIndex() < 0 ? 0 : list->selectedIndex() + (keyCode == keys::kUp ? -1 : 1);
    // On an empty list last is -1, and max raises the bound to 0 because std::clamp needs a high
    // bound no lower than the low one. With three entries and index 2 selected, Down gives 3,
    // clamped back to 2.
    list->setSelectedIndex(std::clamp(row, 0, std::max(last, 0)));
    return;
  }
  deliverKeyDown(window, keyCode, shift);
}

void SimPlatform::keyUp(int keyCode, int shift) {
  if (activeWindow_ != nullptr) deliverKeyUp(*activeWindow_, keyCode, shift);
}

void SimPlatform::click(Control& control) {
  // A control whose window is not shown still gets its click, but the keyboard stays where it was.
  if (Window* window = windowOf(control); window != nullptr && window->shown()) {
    activeWindow_ = window;
  }
  deliverClick(control);
}

void SimPlatform::doubleClick(Control& control) {
  click(control);
  deliverDoubleClick(control);
}

bool SimPlatform::isScheduled(const Timer& timer) const {
  auto found = timers_.find(const_cast<Timer*>(&timer));
  return found != timers_.end() && found->second.dueMs != kStopped;
}

std::optional<double> SimPlatform::nextTickMs(const Timer& timer) const {
  if (!isScheduled(timer)) return std::nullopt;
  return timers_.at(const_cast<Timer*>(&timer)).dueMs;
}

void SimPlatform::runUntil(double ms) {
  while (deliverNext(ms, nullptr)) {
  }
  // A 100 ms timer bound at time 0 and run until 350 ticks at 100, 200 and 300, then the clock
  // ends at 350. A handler that blocks may already have carried it further.
  nowMs_ = std::max(nowMs_, ms);
}

void SimPlatform::yield() {
  ++yieldCount_;
  // Each timer is handled at most once per yield, as a due tick is only a flag to the loop.
  std::vector<const Timer*> handled;
  // The limit is fixed on entry: if a handler blocks, what comes due in that time waits for a
  // later call.
  const double limit = nowMs_;
  while (deliverNext(limit, &handled)) {
  }
}

void SimPlatform::block(int ms) {
  if (whileBlocked) whileBlocked(ms);
  nowMs_ += ms;
}

bool SimPlatform::deliverNext(double limitMs, std::vector<const Timer*>* handled) {
  Timer* timer = nullptr;
  Scheduled* best = nullptr;
  for (auto& [candidate, state] : timers_) {
    // A handler that yields gets back here with its own timer still marked, so other timers can
    // run but that one cannot re-enter itself.
    if (state.inHandler || state.dueMs > limitMs) continue;
    if (handled != nullptr &&
        std::find(handled->begin(), handled->end(), candidate) != handled->end()) {
      continue;
    }
    if (best == nullptr || state.dueMs < best->dueMs ||
        (state.dueMs == best->dueMs && state.order < best->order)) {
      timer = candidate;
      best = &state;
    }
  }
  auto posted =
      std::min_element(posted_.begin(), posted_.end(), [](const Posted& a, const Posted& b) {
        return a.atMs < b.atMs || (a.atMs == b.atMs && a.order < b.order);
      });
  const bool postedDue = posted != posted_.end() && posted->atMs <= limitMs;
  if (postedDue && (best == nullptr || posted->atMs < best->dueMs)) {
    nowMs_ = std::max(nowMs_, posted->atMs);
    // The event is moved out and erased before it runs, since it may post others and a growing
    // vector would invalidate the iterator.
    std::function<void()> event = std::move(posted->event);
    posted_.erase(posted);
    event();
    return true;
  }
  if (best == nullptr) return false;
  if (handled != nullptr) handled->push_back(timer);
  nowMs_ = std::max(nowMs_, best->dueMs);
  tick(*timer);
  return true;
}

void SimPlatform::tick(Timer& timer) {
  Scheduled& state = timers_.at(&timer);
  // The next tick counts from this one; a tick missed while the thread was busy is not made up.
  state.dueMs += timer.interval();
  // Due at 100 with an interval of 100 but handled at 350, the timer would next be due at 200, so
  // it gets 450 instead. This is settled before the handler runs, so a stop or restart made there
  // has the last word.
  if (state.dueMs <= nowMs_) state.dueMs = nowMs_ + timer.interval();
  state.inHandler = true;
  // The handler may destroy its own timer: run a copy and look the timer up again afterwards.
  std::function<void()> handler = timer.onTick;
  // The destructor clears the mark even when the handler throws, as endProgram does; otherwise the
  // timer would be skipped from then on.
  struct Done {
    SimPlatform& self;
    Timer* timer;
    ~Done() {
      auto found = self.timers_.find(timer);
      if (found != self.timers_.end()) found->second.inHandler = false;
    }
  } done{*this, &timer};
  if (handler) handler();
}

void SimPlatform::bind(Control& control) {
  control.setObserver(this);
  if (Timer* timer = control.as<Timer>()) {
    const double due =
        timer->enabled() && timer->interval() > 0 ? nowMs_ + timer->interval() : kStopped;
    timers_[timer] = Scheduled{due, nextOrder_++};
  }
  if (auto* container = dynamic_cast<Container*>(&control)) {
    for (Control* child : container->children()) bind(*child);
  }
}

void SimPlatform::unbind(Control& control) {
  control.setObserver(nullptr);
  // The map is keyed by address, so the entry must go before the timer does.
  if (Timer* timer = control.as<Timer>()) timers_.erase(timer);
  if (auto* container = dynamic_cast<Container*>(&control)) {
    for (Control* child : container->children()) unbind(*child);
  }
}

void SimPlatform::childAdded(Container&, Control& child) {
  // Only the child itself is counted; bind takes in whatever it already contains without touching
  // the counters.
  ++added_[child.typed().index()];
  bind(child);
}

void SimPlatform::childRemoved(Container&, Control& child) {
  ++removed_[child.typed().index()];
  unbind(child);
}

void SimPlatform::timerRestarted(Timer& timer) {
  auto found = timers_.find(&timer);
  if (found == timers_.end()) return;
  // A restart counts a full interval from now and drops what was left of the old one.
  found->second.dueMs = timer.interval() > 0 ? nowMs_ + timer.interval() : kStopped;
}

void SimPlatform::timerStopped(Timer& timer) {
  auto found = timers_.find(&timer);
  if (found != timers_.end()) found->second.dueMs = kStopped;
}

void SimPlatform::bindWindow(Window& window) {
  bind(window);
}

void SimPlatform::showWindow(Window&) {}

void SimPlatform::hideWindow(Window& window) {
  if (activeWindow_ == &window) activeWindow_ = nullptr;
}

void SimPlatform::releaseWindow(Window& window) {
  unbind(window);
  // The keyboard goes nowhere until the player clicks a window.
  if (activeWindow_ == &window) activeWindow_ = nullptr;
}

void SimPlatform::placeBeside(Window& window, const Window& anchor, int gapPixels) {
  // No frames here: the outer edges are the client edges.
  window.setLeft(anchor.left() + anchor.width() + numbers::pixelsToTwips(gapPixels));
}

void SimPlatform::playSound(std::string_view path, bool wait) {
  // Recorded before the clock moves, so the time kept is when the sound starts.
  sounds_.push_back(SoundRequest{std::string(path), wait, nowMs_});
  if (!wait) return;
  auto found = soundSeconds.find(std::string(path));
  if (found != soundSeconds.end()) nowMs_ += found->second * 1000.0;
}

std::optional<std::string> SimPlatform::readSetting(std::string_view application,
                                                    std::string_view section,
                                                    std::string_view key) {
  if (settingsBroken) return std::nullopt;
  auto found = settings_.find(settingKey(application, section, key));
  if (found == settings_.end()) return std::nullopt;
  return found->second;
}

void SimPlatform::writeSetting(std::string_view application, std::string_view section,
                               std::string_view key, std::string_view value) {
  if (settingsBroken) return;
  settings_[settingKey(application, section, key)] = std::string(value);
}

double SimPlatform::secondsSinceMidnight() {
  // With an offset of 86390 seconds and the clock at 20000 ms, the sum 86410 wraps to 10.
  return std::fmod(midnightOffsetSeconds + nowMs_ / 1000.0, 86400.0);
}

void SimPlatform::messageBox(std::string_view text, std::string_view caption) {
  // Recorded first, so the callback already finds the message in the list.
  messages_.push_back(MessageShown{std::string(text), std::string(caption), nowMs_});
  if (whileMessageBoxOpen) whileMessageBoxOpen();
}

void SimPlatform::endProgram() {
  ended_ = true;
  throw ProgramEnded{};
}

bool SimPlatform::startProgramAgain() {
  if (programStartFails) return false;
  ++programStarts_;
  return true;
}

TextSize SimPlatform::measureText(const Font& font, std::string_view text) {
  // A fixed-pitch stand-in for real font metrics: whole pixels, as a real font gives.
  const double charPixels = std::round(font.points * 0.75);
  const double linePixels = std::round(font.points * 1.6);
  // Three characters at 12 points give 9 and 19 pixels, hence 405 by 285. The length counts bytes,
  // so a multibyte character measures wider than one.
  return TextSize{15.0 * charPixels * static_cast<double>(text.size()), 15.0 * linePixels};
}

}  // namespace platform::sim
