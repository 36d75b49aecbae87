// Controls made and destroyed during play, as fire and explosion timers and sprites are many
// times a minute: they leave the widgets' stacking and the tab order alone, sprites still stack
// in model order, and a timer may destroy itself in its own tick, with yields around it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <array>

#include "platform/control_set.h"
#include "platform/timer.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

// Counts the widgets' stacking changes anywhere in the program.
class StackingChanges : public QObject {
 public:
  StackingChanges() { qApp->installEventFilter(this); }
  ~StackingChanges() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ++count;
    return false;
  }
};

// Two buttons in the tab order beside a view with a sprite set; a timer set in the window.
class RunTimeControlsTest : public QtAdapterTest {
 protected:
  void SetUp() override {
    window.setRect(pixelRect(0, 0, 300, 200));
    first.setRect(pixelRect(10, 10, 60, 25));
    first.setTabIndex(0);
    second.setRect(pixelRect(80, 10, 60, 25));
    second.setTabIndex(1);
    view.setRect(pixelRect(10, 50, 200, 140));
    spriteTemplate.setPicture(testTile());
    spriteTemplate.setVisible(false);
    view.add(spriteTemplate);
    window.add(first);
    window.add(second);
    window.add(view);
    window.add(timerTemplate);
  }

  Window window{qt, "Main"};
  Button first{"cmdFirst"};
  Button second{"cmdSecond"};
  DrawingArea view{"picView"};
  Image spriteTemplate{"imgShip", 0};
  Timer timerTemplate{"tmrBlast", 10, false, 0};
  ControlSet<Image> sprites{spriteTemplate};
  ControlSet<Timer> timers{timerTemplate};
};

TEST_F(RunTimeControlsTest, TimersAndSpritesLeaveTheStackingAndTabOrderAlone) {
  showWindow(window);
  // A focus chain the adapter did not make: rebuilding the tab order would undo it.
  QWidget::setTabOrder(qt.widgetOf(second), qt.widgetOf(first));
  const StackingChanges changes;

  for (int i = 1; i <= 20; ++i) {
    timers.load(i).start();
    sprites.load(i).setVisible(true);
  }
  for (int i = 1; i <= 20; ++i) {
    timers.unload(i);
    sprites.unload(i);
  }

  EXPECT_EQ(changes.count, 0);
  EXPECT_EQ(qt.widgetOf(second)->nextInFocusChain(), qt.widgetOf(first));
}

TEST_F(RunTimeControlsTest, SpritesMadeDuringPlayStackInModelOrder) {
  Button over("cmdOver");
  over.setRect(pixelRect(17, 12, 4, 4));
  view.add(over);
  showWindow(window);
  // Each new element goes directly in front of the template, so behind those made before.
  Image& front = sprites.load(1);
  Image& back = sprites.load(2);
  int frontClicks = 0;
  int backClicks = 0;
  front.onClick = [&] { ++frontClicks; };
  back.onClick = [&] { ++backClicks; };
  for (Image* sprite : {&front, &back}) sprite->setVisible(true);
  front.setRect(pixelRect(10, 10, 6, 4));
  back.setRect(pixelRect(13, 10, 6, 4));
  qt.yield();

  // The tile is red on its left half and blue on its right; at 14 the front sprite's blue
  // half lies over the back one's red half.
  const QImage image = renderClient(window);
  const QPoint viewAt = qt.widgetOf(view)->mapTo(qt.clientAreaOf(window), QPoint(0, 0));
  EXPECT_EQ(colorAt(image, viewAt.x() + 14, viewAt.y() + 11), colors::kBlue);
  QTest::mouseClick(qt.widgetOf(view), Qt::LeftButton, Qt::NoModifier, QPoint(14, 11));
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  // A windowed control of the view, made before them, still covers both sprites.
  EXPECT_EQ(qt.widgetOf(view)->childAt(18, 13), qt.widgetOf(over));
}

TEST_F(RunTimeControlsTest, ATimerDestroysItselfInItsTickBetweenYields) {
  // As an explosion: each tick yields (a status refresh does), and the fifth destroys the
  // timer and yields again, so the timer's own QTimer may go while its tick still runs.
  std::array<int, 3> ticks{};
  timers.setElementSetup([&](Timer& timer, int i) {
    timer.onTick = [&, i] {
      qt.yield();
      if (++ticks[i] < 5) return;
      timers.unload(i);
      qt.yield();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
  });
  showWindow(window);
  timers.load(1).start();
  timers.load(2).start();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !timers.exists(1) && !timers.exists(2); }, 5000));
  EXPECT_EQ(ticks[1], 5);
  EXPECT_EQ(ticks[2], 5);
  // The index is free again for a new timer that ticks.
  ticks[1] = 0;
  timers.load(1).start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timers.exists(1); }, 5000));
  EXPECT_EQ(ticks[1], 5);
}

}  // namespace
}  // namespace platform::qt::testing
