// The game's timers on real QTimers with short intervals.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <vector>

#include "platform/control_set.h"
#include "platform/timer.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

class TimerTest : public QtAdapterTest {
 protected:
  void SetUp() override { window.setRect(pixelRect(0, 0, 100, 100)); }

  Window window{qt, "Main"};
};

TEST_F(TimerTest, EnabledTimerTicksOnTheGuiThreadFromLoad) {
  Timer timer("tmrClock", 20, true);
  int ticks = 0;
  bool onGuiThread = true;
  timer.onTick = [&] {
    ++ticks;
    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
  };
  window.add(timer);
  QElapsedTimer elapsed;
  elapsed.start();
  window.load();
  EXPECT_TRUE(qt.isTimerRunning(timer));

  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  // Three ticks take three intervals at least, less the little a coarse timer may fire early.
  EXPECT_GE(elapsed.elapsed(), 55);
  EXPECT_TRUE(onGuiThread);
}

TEST_F(TimerTest, StoppedOrZeroIntervalTimersDoNotTick) {
  Timer disabled("tmrDisabled", 10, false);
  Timer stopped("tmrStopped", 10, true);
  Timer zero("tmrZero", 10, true);
  int ticks = 0;
  for (Timer* timer : {&disabled, &stopped, &zero}) {
    timer->onTick = [&] { ++ticks; };
    window.add(*timer);
  }
  window.load();
  stopped.stop();
  zero.setInterval(0);

  QTest::qWait(60);

  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(qt.isTimerRunning(zero));
  disabled.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
}

TEST_F(TimerTest, RestartCountsAFullIntervalFromThen) {
  Timer timer("tmrRestart", 80, true);
  QElapsedTimer sinceRestart;
  qint64 firstTickMs = -1;
  timer.onTick = [&] {
    if (firstTickMs < 0) firstTickMs = sinceRestart.elapsed();
  };
  window.add(timer);
  window.load();
  QTest::qWait(50);

  timer.setInterval(80);
  sinceRestart.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstTickMs >= 0; }, 5000));

  EXPECT_GE(firstTickMs, 75);
  EXPECT_LE(firstTickMs, 130);
}

TEST_F(TimerTest, TimerMayDestroyItselfInItsOwnTick) {
  Timer templ("tmrShot", 10, false);
  window.add(templ);
  ControlSet<Timer> shots(templ);
  window.load();
  int ticks = 0;
  Timer& shot = shots.load(1);
  shot.onTick = [&] {
    ++ticks;
    shots.unload(1);  // destroys the timer whose tick this is
  };
  shot.start();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !shots.exists(1); }, 5000));

  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(shots.exists(1));
}

TEST_F(TimerTest, TickIsNotReenteredWhileItsHandlerYields) {
  Timer slow("tmrSlow", 10, true);
  Timer other("tmrOther", 10, true);
  int depth = 0;
  int deepest = 0;
  int slowTicks = 0;
  int otherTicks = 0;
  slow.onTick = [&] {
    ++slowTicks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (slowTicks == 2) slow.setInterval(10);  // a restart from inside, too
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 60) {
      qt.yield();
      QThread::msleep(2);
    }
    --depth;
  };
  other.onTick = [&] { ++otherTicks; };
  window.add(slow);
  window.add(other);
  window.load();

  ASSERT_TRUE(QTest::qWaitFor([&] { return slowTicks >= 2 && depth == 0; }, 5000));

  EXPECT_EQ(deepest, 1);
  // Other timers tick inside the yields.
  EXPECT_GT(otherTicks, slowTicks);
}

// A step's yield runs another timer's handler that holds the thread for 500 ms, past the step's
// next due time; the step yields once more and ends. The tick that came due meanwhile follows
// straight after the step ends, once, and the next counts a full interval from it.
TEST_F(TimerTest, ATickDueWhileItsHandlerRunsFollowsOnceWhenItEnds) {
  Timer step("tmrStep", 125, true);
  Timer shot("tmrShot", 125, true);
  QElapsedTimer clock;
  std::vector<qint64> stepStarts;
  qint64 firstStepEnd = -1;
  bool blocked = false;
  int depth = 0;
  int deepest = 0;
  step.onTick = [&] {
    stepStarts.push_back(clock.elapsed());
    ++depth;
    deepest = std::max(deepest, depth);
    if (stepStarts.size() == 1) {
      QElapsedTimer waited;
      waited.start();
      while (!blocked && waited.elapsed() < 5000) {
        qt.yield();
        QThread::msleep(1);
      }
      qt.yield();
      firstStepEnd = clock.elapsed();
    }
    --depth;
  };
  shot.onTick = [&] {
    if (blocked) return;
    blocked = true;
    qt.block(500);
  };
  window.add(step);
  window.add(shot);
  clock.start();
  window.load();

  ASSERT_TRUE(QTest::qWaitFor([&] { return stepStarts.size() >= 3; }, 5000));

  ASSERT_TRUE(blocked);
  EXPECT_EQ(deepest, 1);
  // Timers never tick early, so a tick held back to a full interval after the end is at least
  // 125 ms late; the margin below that leaves room for a busy machine.
  EXPECT_LT(stepStarts[1] - firstStepEnd, 100) << "the tick due meanwhile was dropped";
  // A made-up tick would follow at once; the next one comes an interval later.
  EXPECT_GT(stepStarts[2] - stepStarts[1], 60) << "a missed tick was made up";
}

// A handler that yields past its timer's next tick and then stops the timer: the tick held back
// meanwhile is dropped with the stop, and the timer stays stopped.
TEST_F(TimerTest, StoppingFromAHandlerDropsTheTickHeldBack) {
  Timer timer("tmrOnce", 10, true);
  Timer witness("tmrWitness", 30, false);
  int ticks = 0;
  int witnessTicks = 0;
  timer.onTick = [&] {
    ++ticks;
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 40) {
      qt.yield();
      QThread::msleep(2);
    }
    timer.stop();
    witness.start();
  };
  witness.onTick = [&] { ++witnessTicks; };
  window.add(timer);
  window.add(witness);
  window.load();

  // A held tick would follow at once, long before the witness's two ticks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return witnessTicks >= 2; }, 5000));

  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(qt.isTimerRunning(timer));
}

TEST_F(TimerTest, UnloadingTheWindowStopsItsTimers) {
  Timer timer("tmrClock", 10, true);
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  window.add(timer);
  window.load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));

  window.unload();
  const int atUnload = ticks;
  QTest::qWait(50);

  EXPECT_EQ(ticks, atUnload);
  EXPECT_FALSE(qt.isTimerRunning(timer));
}

}  // namespace
}  // namespace platform::qt::testing
