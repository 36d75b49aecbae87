// The start sequence, the minimum display time of the startup screen, the About command,
// Pause and the exit.
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/input.h"
#include "platform/sim/sim_platform.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using platform::sim::SimPlatform;

// Wraps a window's load or unload handler so that a log records when it runs.
void record(std::function<void()>& handler, std::vector<std::string>& log, std::string what,
            SimPlatform& sim, int extraMs = 0) {
  handler = [original = handler, &log, what, &sim, extraMs] {
    log.push_back(what + "@" + std::to_string(static_cast<int>(sim.nowMs())));
    if (extraMs > 0) sim.block(extraMs);
    if (original) original();
  };
}

struct StartRun {
  SimPlatform sim;
  TestGame game{sim};
  std::vector<std::string> log;

  explicit StartRun(int mainLoadMs) {
    record(game.startupScreen.onLoad, log, "startup load", sim);
    record(game.mainWindow.onLoad, log, "main load", sim, mainLoadMs);
    record(game.sensorsWindow.onLoad, log, "sensors load", sim);
    record(game.startupScreen.onUnload, log, "startup close", sim);
  }
};

TEST(StartSequence, RunsInOrderAndHoldsTheStartupScreenForItsMinimumTime) {
  struct Case {
    int mainLoadMs;
    double shownAtMs;
  };
  // Loading faster than 2.592 s waits out the rest; loading slower does not wait at all.
  const Case cases[] = {{0, 2592}, {1000, 2592}, {2592, 2592}, {3000, 3000}};
  for (const Case& c : cases) {
    StartRun run(c.mainLoadMs);
    bool startupShownDuringLoad = false;
    run.game.mainWindow.onLoad = [&, original = run.game.mainWindow.onLoad] {
      startupShownDuringLoad = run.game.startupScreen.shown() && !run.game.mainWindow.shown() &&
                               run.game.startupScreen.statusLine.text() == "Please wait..." &&
                               !run.game.startupScreen.okButton.visible();
      original();
    };
    run.game.Main();
    const std::string loaded = std::to_string(c.mainLoadMs);
    EXPECT_EQ(run.log,
              (std::vector<std::string>{"startup load@0", "main load@0", "sensors load@" + loaded,
                                        "startup close@" + loaded}));
    EXPECT_TRUE(startupShownDuringLoad);
    EXPECT_DOUBLE_EQ(run.sim.nowMs(), c.shownAtMs) << c.mainLoadMs;
    EXPECT_FALSE(run.game.startupScreen.loaded());
    EXPECT_TRUE(run.game.mainWindow.shown());
    EXPECT_TRUE(run.game.sensorsWindow.shown());
    EXPECT_EQ(run.game.sensorsWindow.caption(), "Sensors");
    EXPECT_TRUE(run.game.mainWindow.view.hasFocus());
  }
}

TEST(StartSequence, YieldsAfterEachLoadSoThatTheMainWindowsTimersRun) {
  StartRun run(1000);
  run.game.Main();
  // Three yields of the start, one in the status refresh of setup, and two in the ticks that
  // came due during the main window's slow load, handled at the yield after it: the end of the
  // ship step's view refresh, and the status refresh of the regeneration for starbase 1, which
  // is in view.
  EXPECT_EQ(run.sim.yieldCount(), 6);
  EXPECT_GT(run.game.mainWindow.view.plotCount(), 0);
  // The status refresh ran again at that yield, and the light of the Sensors window has not
  // started: its window was loaded after the main window's slow load.
  EXPECT_EQ(run.game.sensorsWindow.lightPosition, 0);
}

TEST(StartSequence, PlaysTheOpeningSoundFromItsFixedDirectory) {
  StartRun run(0);
  run.game.Main();
  ASSERT_FALSE(run.sim.sounds().empty());
  EXPECT_EQ(run.sim.sounds()[0].fileName, "Opening.wav");
  EXPECT_FALSE(run.sim.sounds()[0].wait);
}

TEST(StartSequence, CountsTheMinimumTimeOnTheMonotonicClockAcrossMidnight) {
  SimPlatform sim;
  sim.midnightOffsetSeconds = 86400 - 1;  // the wall clock wraps a second after the load
  Game game(sim);
  game.Main();
  EXPECT_DOUBLE_EQ(sim.nowMs(), 2592);
}

using RunningGame = StartedGame;

TEST_F(RunningGame, AboutCommandMovesThroughItsStates) {
  screens::StartupScreen& screen = game.startupScreen;
  struct Step {
    const char* action;
    bool shown;
    bool loaded;
    bool statusVisible;
    bool okVisible;
    std::size_t sounds;  // sound requests so far
  };
  // After the start: start sound and opening sound.
  const Step steps[] = {
      {"about", true, true, false, true, 3},  // from Not loaded: loads again, plays again
      {"about", true, true, false, true, 3},  // About mode stays
      {"ok", false, true, false, true, 3},    // Hidden
      {"about", true, true, false, true, 3},  // back without loading
      {"ok", false, true, false, true, 3},
  };
  EXPECT_FALSE(screen.loaded());
  for (const Step& step : steps) {
    const int yields = sim.yieldCount();
    if (std::string(step.action) == "about") {
      mainWindow.aboutCommand.click();
      EXPECT_GT(sim.yieldCount(), yields);
    } else {
      screen.okButton.click();
    }
    EXPECT_EQ(screen.shown(), step.shown) << step.action;
    EXPECT_EQ(screen.loaded(), step.loaded);
    EXPECT_EQ(screen.statusLine.visible(), step.statusVisible);
    EXPECT_EQ(screen.okButton.visible(), step.okVisible);
    EXPECT_EQ(sim.sounds().size(), step.sounds);
  }
  EXPECT_EQ(sim.sounds()[2].fileName, "Opening.wav");
  EXPECT_EQ(screen.statusLine.text(), "Please wait...");
  EXPECT_EQ(screen.textHeading.text(), "Text edited by: ");
  EXPECT_TRUE(mainWindow.shown());
}

TEST_F(RunningGame, PauseWaitsForItsSoundThenShowsTheBoxAndTouchesNothing) {
  sim.soundSeconds[platform::Sound::kPause] = 1.25;
  const World before = world;
  const double start = sim.nowMs();
  mainWindow.pauseButton.click();
  ASSERT_EQ(sim.messages().size(), 1u);
  EXPECT_EQ(sim.messages()[0].text, "Pause");
  EXPECT_EQ(sim.messages()[0].caption, "Quorvane");
  EXPECT_DOUBLE_EQ(sim.messages()[0].atMs, start + 1250);
  EXPECT_EQ(sim.sounds().back().fileName, "tea, earl Gray, Hot.wav");
  EXPECT_TRUE(sim.sounds().back().wait);
  EXPECT_EQ(world.StarX, before.StarX);
  EXPECT_EQ(world.Energy, before.Energy);
  EXPECT_TRUE(sim.isScheduled(mainWindow.shipStepTimer));
}

TEST_F(RunningGame, PauseWithAMissingSoundShowsTheBoxAtOnce) {
  const double start = sim.nowMs();
  mainWindow.pauseButton.click();
  ASSERT_EQ(sim.messages().size(), 1u);
  EXPECT_DOUBLE_EQ(sim.messages()[0].atMs, start);
}

TEST_F(RunningGame, ClosingTheMainWindowStopsTheSoundAndEndsAtOnce) {
  bool sensorsClosed = false;
  sensorsWindow.onUnload = [&] { sensorsClosed = true; };
  EXPECT_THROW(platform::deliverClose(mainWindow), platform::sim::ProgramEnded);
  EXPECT_TRUE(sim.ended());
  EXPECT_EQ(sim.sounds().back().fileName, "");
  EXPECT_FALSE(sim.sounds().back().wait);
  EXPECT_FALSE(sensorsClosed);
}

TEST_F(RunningGame, TimersRunOnTheirSchedule) {
  struct Row {
    const platform::Timer& timer;
    int interval;
    bool running;
  };
  const Row rows[] = {
      {mainWindow.regenerationTimer, 250, true},       {mainWindow.shipStepTimer, 125, true},
      {mainWindow.sensorAreaTimer, 5000, true},        {mainWindow.hitAnimationTimer, 125, false},
      {mainWindow.statusRefreshTimer, 1500, true},     {mainWindow.fireTimerTemplate, 1000, false},
      {mainWindow.explosionTimerTemplate, 250, false}, {sensorsWindow.lightTimer, 100, true}};
  for (const Row& row : rows) {
    EXPECT_EQ(row.timer.interval(), row.interval) << row.timer.name();
    EXPECT_EQ(sim.isScheduled(row.timer), row.running) << row.timer.name();
  }
}

}  // namespace
}  // namespace core
