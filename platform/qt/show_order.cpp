#include "platform/qt/show_order.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace platform::qt {
namespace {

// How long the activated window waits at most for the keyboard to reach the windows mapped
// before it. weston gives it to a new window within a few frames.
constexpr int kHeldBackMs = 500;

void showInFront(QWidget& top) {
  top.show();
  top.raise();
}

}  // namespace

ShowOrder::ShowOrder(bool mapTogether) : mapTogether_(mapTogether) {
  heldBackTimer_.setSingleShot(true);
  heldBackTimer_.setInterval(kHeldBackMs);
  connect(&heldBackTimer_, &QTimer::timeout, this, &ShowOrder::showActivated);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (heldBack_ == nullptr || focused == nullptr) return;
    const bool before = std::any_of(mappedBefore_.begin(), mappedBefore_.end(),
                                    [focused](const QPointer<QWidget>& top) {
                                      return top != nullptr && top->windowHandle() == focused;
                                    });
    if (before) showActivated();
  });
}

void ShowOrder::show(QWidget& top) {
  if (!mapTogether_) {
    showInFront(top);
    shown_.emplace_back(&top);
    return;
  }
  if (std::find(waiting_.begin(), waiting_.end(), &top) == waiting_.end()) {
    waiting_.emplace_back(&top);
  }
}

void ShowOrder::cancel(QWidget& top) {
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &top), waiting_.end());
  if (activated_ == &top) activated_ = nullptr;
  if (heldBack_ == &top) heldBack_ = nullptr;
}

void ShowOrder::activate(QWidget& top) {
  auto found = std::find(waiting_.begin(), waiting_.end(), &top);
  if (found != waiting_.end()) {
    waiting_.erase(found);
    waiting_.emplace_back(&top);
    activated_ = &top;
    return;
  }
  top.raise();
  // Qt holds the request until the window is mapped, then asks the window manager.
  top.activateWindow();
}

void ShowOrder::showWaiting() {
  if (waiting_.empty()) return;
  // Showing may run the game's handlers, which may show windows again.
  const std::vector<QPointer<QWidget>> waiting = std::move(waiting_);
  waiting_.clear();
  const QPointer<QWidget> activated = std::exchange(activated_, nullptr);
  std::vector<QPointer<QWidget>> before;
  for (const QPointer<QWidget>& top : waiting) {
    if (top == nullptr || top == activated) continue;
    showInFront(*top);
    before.push_back(top);
  }
  shown_.insert(shown_.end(), before.begin(), before.end());
  if (activated == nullptr) return;
  heldBack_ = activated;
  mappedBefore_ = std::move(before);
  if (mappedBefore_.empty()) {
    showActivated();
  } else {
    heldBackTimer_.start();
  }
}

void ShowOrder::showActivated() {
  heldBackTimer_.stop();
  mappedBefore_.clear();
  const QPointer<QWidget> top = std::exchange(heldBack_, nullptr);
  if (top == nullptr) return;
  showInFront(*top);
  top->activateWindow();
  shown_.emplace_back(top);
}

void ShowOrder::forgetShown() {
  if (!awaiting_) shown_.clear();
}

void ShowOrder::awaitShown(int maxMs) {
  if (shown_.empty() && heldBack_ == nullptr) return;
  // The activated window held back joins shown_ while this waits.
  const auto onScreen = [this] {
    return heldBack_ == nullptr &&
           std::all_of(shown_.begin(), shown_.end(), [](const QPointer<QWidget>& top) {
             return top == nullptr || !top->isVisible() ||
                    (top->windowHandle() != nullptr && top->windowHandle()->isExposed());
           });
  };
  QElapsedTimer waited;
  waited.start();
  // Wakes the wait below at the latest when the time is up.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(maxMs);
  awaiting_ = true;
  while (!onScreen() && waited.elapsed() < maxMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  awaiting_ = false;
  shown_.clear();
  // Sends the compositor what the windows drew on being exposed.
  QCoreApplication::processEvents();
}

}  // namespace platform::qt
