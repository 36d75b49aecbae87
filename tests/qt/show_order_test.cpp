// The order in which windows reach the screen: on a Wayland compositor the windows shown in
// one go wait and are shown together, the one to be activated last; elsewhere at once.
#include <gtest/gtest.h>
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

TEST_F(ShowOrderTest, OnAWaylandCompositorTheActivatedWindowIsShownLast) {
  ShowOrder order(true);
  order.show(main());
  order.show(sensors());
  order.activate(main());
  EXPECT_FALSE(main().isVisible());
  EXPECT_FALSE(sensors().isVisible());

  order.showWaiting();
  EXPECT_EQ(recorder.shown, (std::vector<const QWidget*>{&sensors(), &main()}));
  // Nothing waits any more: a later turn shows nothing again.
  order.showWaiting();
  EXPECT_EQ(recorder.shown.size(), 2u);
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
