// The order in which windows reach the screen: on a Wayland compositor the windows shown in
// one go wait and are shown together, the one to be activated once another has the keyboard;
// elsewhere at once.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/qt/show_order.h"

namespace platform::qt::testing {
namespace {

// Notes the top-level widgets in the order they are shown.
class ShowRecorder : public QObject {
 public:
  std::vector<const QWidget*> shown;

  void watch(QWidget& widget) { widget.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown.push_back(static_cast<QWidget*>(watched));
    return false;
  }
};

class ShowOrderTest : public ::testing::Test {
 protected:
  ShowOrderTest() {
    for (auto& window : windows) {
      window = std::make_unique<QWidget>();
      recorder.watch(*window);
    }
  }

  QWidget& main() { return *windows[0]; }
  QWidget& sensors() { return *windows[1]; }
  QWidget& dialog() { return *windows[2]; }

  std::unique_ptr<QWidget> windows[3];
  ShowRecorder recorder;
};

// The compositor maps windows in the order their first pictures reach it: the activated
// window is mapped only once the keyboard has gone to a window mapped before it (here the
// offscreen screen gives it to every window it shows), or when no window took it within a
// short while (a tooltip takes none).
TEST(ShowOrderHoldTest, OnAWaylandCompositorTheActivatedWindowIsShownAfterAnotherHasTheKeyboard) {
  for (const bool othersTakeTheKeyboard : {true, false}) {
    SCOPED_TRACE(othersTakeTheKeyboard ? "the other takes the keyboard" : "no window takes it");
    QWidget main;
    QWidget other(nullptr, othersTakeTheKeyboard ? Qt::Window : Qt::ToolTip);
    ShowRecorder recorder;
    recorder.watch(main);
    recorder.watch(other);
    ShowOrder order(true);
    order.show(main);
    order.show(other);
    order.activate(main);
    order.showWaiting();
    EXPECT_EQ(recorder.shown, (std::vector<const QWidget*>{&other}));
    QElapsedTimer waited;
    waited.start();
    while (!main.isVisible() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(recorder.shown, (std::vector<const QWidget*>{&other, &main}));
    if (othersTakeTheKeyboard) {
      EXPECT_LT(waited.elapsed(), 400);
    } else {
      EXPECT_GE(waited.elapsed(), 400);
    }
    // Nothing waits any more: a later turn shows nothing again.
    order.showWaiting();
    EXPECT_EQ(recorder.shown.size(), 2u);
  }
}

// A yield after the show waits for the activated window too.
TEST_F(ShowOrderTest, TheWaitAfterAShowIncludesTheActivatedWindowHeldBack) {
  ShowOrder order(true);
  order.show(main());
  order.show(sensors());
  order.activate(main());
  order.showWaiting();
  order.awaitShown(2000);
  ASSERT_TRUE(main().isVisible());
  EXPECT_TRUE(main().windowHandle()->isExposed());
}

TEST_F(ShowOrderTest, AWindowHiddenWhileWaitingIsNotShown) {
  ShowOrder order(true);
  order.show(main());
  order.show(dialog());
  order.activate(dialog());
  order.cancel(dialog());
  order.showWaiting();
  EXPECT_EQ(recorder.shown, (std::vector<const QWidget*>{&main()}));
  EXPECT_FALSE(dialog().isVisible());
}

TEST_F(ShowOrderTest, ElsewhereAWindowIsShownAtOnce) {
  ShowOrder order(false);
  order.show(main());
  order.show(sensors());
  order.activate(main());
  EXPECT_EQ(recorder.shown, (std::vector<const QWidget*>{&main(), &sensors()}));
}

// A game that shows a window and yields expects it painted: the wait returns once the window
// is on the screen, on X11 as on Wayland.
TEST_F(ShowOrderTest, TheWaitAfterAShowEndsWithTheWindowOnTheScreen) {
  for (const bool mapTogether : {false, true}) {
    SCOPED_TRACE(mapTogether ? "mapped together" : "shown at once");
    QWidget window;
    ShowOrder order(mapTogether);
    order.show(window);
    order.showWaiting();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(window.windowHandle()->isExposed());
    order.awaitShown(1000);
    EXPECT_TRUE(window.windowHandle()->isExposed());
  }
}

TEST_F(ShowOrderTest, WindowsShownBeforeTheEventLoopWaitedAreNotWaitedFor) {
  QWidget window;
  ShowOrder order(false);
  order.show(window);
  order.forgetShown();
  order.awaitShown(1000);
  EXPECT_FALSE(window.windowHandle()->isExposed());
}

}  // namespace
}  // namespace platform::qt::testing
