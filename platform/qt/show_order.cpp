#include "platform/qt/show_order.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace platform::qt {
namespace {

void showInFront(QWidget& top) {
  top.show();
  top.raise();
}

}  // namespace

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
  const QPointer<QWidget> activated = activated_;
  activated_ = nullptr;
  for (const QPointer<QWidget>& top : waiting) {
    if (top != nullptr) showInFront(*top);
  }
  if (activated != nullptr) activated->activateWindow();
  shown_.insert(shown_.end(), waiting.begin(), waiting.end());
}

void ShowOrder::awaitShown(int maxMs) {
  if (shown_.empty()) return;
  const std::vector<QPointer<QWidget>> shown = std::move(shown_);
  shown_.clear();
  const auto onScreen = [&shown] {
    return std::all_of(shown.begin(), shown.end(), [](const QPointer<QWidget>& top) {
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
  while (!onScreen() && waited.elapsed() < maxMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // Sends the compositor what the windows drew on being exposed.
  QCoreApplication::processEvents();
}

}  // namespace platform::qt
