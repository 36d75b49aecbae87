// The timer and event-loop rules of the headless adapter, which the game's timing rests on.
#include "platform/sim/sim_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform::sim {
namespace {

class TimerRules : public ::testing::Test {
 protected:
  TimerRules() {
    window.add(fast);
    window.add(slow);
    window.add(stopped);
    window.add(templ);
    fast.onTick = [this] { log.push_back("fast@" + std::to_string(int(sim.nowMs()))); };
    slow.onTick = [this] { log.push_back("slow@" + std::to_string(int(sim.nowMs()))); };
    stopped.onTick = [this] { log.push_back("stopped@" + std::to_string(int(sim.nowMs()))); };
  }

  SimPlatform sim;
  Window window{sim, "Window"};
  Timer fast{"Fast", 100, true};
  Timer slow{"Slow", 250, true};
  Timer stopped{"Stopped", 50, false};
  Timer templ{"Templ", 400, false, 0};
  ControlSet<Timer> set{templ};
  std::vector<std::string> log;
};

TEST_F(TimerRules, RunningTimersCountFromTheLoadAndTieInCreationOrder) {
  sim.runFor(30);
  window.load();
  sim.runUntil(530);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@130", "fast@230", "slow@280", "fast@330",
                                           "fast@430", "fast@530", "slow@530"}));
}

TEST_F(TimerRules, NothingTicksBeforeTheWindowIsLoaded) {
  sim.runFor(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerRules, ABusyThreadGetsOneTickAndMissedTicksAreNotMadeUp) {
  window.load();
  fast.onTick = [this] {
    log.push_back("fast@" + std::to_string(int(sim.nowMs())));
    if (log.size() == 1) sim.block(450);  // busy from 100 to 550
  };
  slow.onTick = nullptr;
  sim.runUntil(800);
  // The tick due at 200..500 is handled once at 550; the next counts from then.
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "fast@550", "fast@650", "fast@750"}));
}

TEST_F(TimerRules, ATickDueJustWhenTheThreadIsFreeRunsOnce) {
  window.load();
  fast.onTick = [this] {
    log.push_back("fast@" + std::to_string(int(sim.nowMs())));
    if (log.size() == 1) sim.block(100);  // busy from 100 to exactly 200, when the next is due
  };
  slow.onTick = nullptr;
  sim.runUntil(450);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "fast@200", "fast@300", "fast@400"}));
}

TEST_F(TimerRules, StartingOrReintervallingCountsAFullInterval) {
  window.load();
  slow.onTick = nullptr;
  sim.runUntil(60);
  fast.stop();
  fast.start();  // due at 160, not 100
  sim.runUntil(170);
  stopped.start();  // due at 220
  sim.runUntil(200);
  fast.setInterval(300);  // due at 500, not 260
  stopped.start();        // already running: no restart
  sim.runUntil(520);
  EXPECT_EQ(log, (std::vector<std::string>{"fast@160", "stopped@220", "stopped@270", "stopped@320",
                                           "stopped@370", "stopped@420", "stopped@470", "fast@500",
                                           "stopped@520"}));
}

TEST_F(TimerRules, NewSetElementsStartStoppedWithTheTemplateInterval) {
  window.load();
  Timer& element = set.load(3);
  EXPECT_EQ(element.interval(), 400);
  EXPECT_FALSE(element.enabled());
  EXPECT_FALSE(sim.isScheduled(element));
  element.start();
  EXPECT_EQ(sim.nextTickMs(element), 400);
  EXPECT_FALSE(sim.isScheduled(templ));
}

TEST_F(TimerRules, AnElementMayDestroyItselfInItsOwnTick) {
  window.load();
  fast.onTick = nullptr;
  slow.onTick = nullptr;
  int ticks = 0;
  Timer& element = set.load(1);
  element.onTick = [&] {
    ++ticks;
    set.unload(1);
  };
  element.start();
  sim.runUntil(2000);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(set.exists(1));
}

TEST_F(TimerRules, ATimerIsNotReenteredWhileItsHandlerYields) {
  window.load();
  int depth = 0;
  int maxDepth = 0;
  int slowTicks = 0;
  fast.onTick = [&] {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    sim.block(300);
    sim.yield();  // slow is due and runs here; fast itself is not run again
    --depth;
  };
  slow.onTick = [&] { ++slowTicks; };
  sim.runUntil(100);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(slowTicks, 1);
}

TEST_F(TimerRules, ATickDueWhileItsHandlerYieldsIntoABlockFollowsOnceWhenItEnds) {
  window.load();
  fast.onTick = [this] {
    log.push_back("fast@" + std::to_string(int(sim.nowMs())));
    if (log.size() > 1) return;
    sim.block(150);  // to 250, when slow is due
    sim.yield();     // slow runs here and holds the thread to 750
    log.push_back("fast ends@" + std::to_string(int(sim.nowMs())));
  };
  slow.onTick = [this] {
    log.push_back("slow@" + std::to_string(int(sim.nowMs())));
    if (log.size() == 2) sim.block(500);
  };
  sim.runUntil(1000);
  // Fast's ticks due at 200..700 come once, straight after its handler ends; slow's own tick
  // due at 500 likewise, after fast's, which was due first.
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "slow@250", "fast ends@750", "fast@750",
                                           "slow@750", "fast@850", "fast@950", "slow@1000"}));
}

TEST_F(TimerRules, YieldHandlesOnlyWhatIsDueNow) {
  window.load();
  sim.block(260);
  sim.yield();
  EXPECT_EQ(log, (std::vector<std::string>{"fast@260", "slow@260"}));
  EXPECT_EQ(sim.nowMs(), 260);
}

TEST_F(TimerRules, PostedEventsArriveAtTheirTime) {
  window.load();
  fast.onTick = nullptr;
  slow.onTick = nullptr;
  std::vector<double> at;
  sim.post(120, [&] { at.push_back(sim.nowMs()); });
  sim.post(40, [&] { at.push_back(sim.nowMs()); });
  sim.runUntil(200);
  EXPECT_EQ(at, (std::vector<double>{40, 120}));
}

TEST(SimRecordings, SoundsSettingsAndTheEnd) {
  SimPlatform sim;
  sim.soundSeconds[platform::Sound::kPause] = 1.5;
  sim.playSound(platform::Sound::kPause, true);
  EXPECT_EQ(sim.nowMs(), 1500);
  sim.playSound(platform::Sound::kStart, true);  // a missing file returns at once
  EXPECT_EQ(sim.nowMs(), 1500);
  ASSERT_EQ(sim.sounds().size(), 2u);
  EXPECT_TRUE(sim.sounds()[0].wait);
  EXPECT_EQ(sim.sounds()[0].fileName, "tea, earl Gray, Hot.wav");

  sim.writeSetting("App", "Section", "Key", "True");
  EXPECT_EQ(sim.readSetting("App", "Section", "Key"), "True");
  EXPECT_EQ(sim.readSetting("App", "Section", "Other"), std::nullopt);
  sim.settingsBroken = true;
  EXPECT_EQ(sim.readSetting("App", "Section", "Key"), std::nullopt);

  EXPECT_THROW(sim.endProgram(), ProgramEnded);
  EXPECT_TRUE(sim.ended());
}

// The player's close request, as the close box makes it: by the window's own setting, an
// unload (its handler runs once, even when it closes or unloads its own window again) or a
// hide; either way the keyboard leaves the window.
TEST(Closing, UnloadsOrHidesByTheWindowsOwnSetting) {
  struct Case {
    const char* name;
    CloseAction action;
    bool loadedAfter;
    int unloads;
  };
  const Case cases[] = {{"unload", CloseAction::kUnload, false, 1},
                        {"hide", CloseAction::kHide, true, 0}};
  for (const Case& c : cases) {
    SimPlatform sim;
    Window window(sim, "Dialog");
    Timer timer("Timer1", 100, true);
    window.add(timer);
    window.setCloseAction(c.action);
    int unloads = 0;
    window.onUnload = [&] {
      ++unloads;
      window.unload();
      deliverClose(window);
    };
    window.show();
    sim.activateWindow(window);

    deliverClose(window);

    EXPECT_EQ(window.loaded(), c.loadedAfter) << c.name;
    EXPECT_FALSE(window.shown()) << c.name;
    EXPECT_EQ(unloads, c.unloads) << c.name;
    EXPECT_EQ(sim.isScheduled(timer), c.loadedAfter) << c.name;
    EXPECT_EQ(sim.activeWindow(), nullptr) << c.name;
  }
}

// Keys go to the window that has the keyboard; a click hands the keyboard to the clicked
// control's window. Without key preview, a focused list box takes the arrows.
TEST(Keyboard, FollowsTheActiveWindowAndAClickMovesIt) {
  SimPlatform sim;
  Window main(sim, "Main");
  main.setKeyPreview(true);
  std::vector<int> mainKeys;
  main.onKeyDown = [&](int& code, int&) { mainKeys.push_back(code); };
  DrawingArea view("View");
  view.setTabIndex(0);
  main.add(view);
  Window dialog(sim, "Dialog");
  ListBox list("List");
  list.setTabIndex(0);
  dialog.add(list);
  for (const char* item : {"Gagh", "Biomass", "Artefacts"}) list.addItem(item);
  main.show();
  dialog.show();

  sim.keyDown(keys::kDown, 0);  // nothing is active yet
  sim.activateWindow(dialog);
  sim.keyDown(keys::kDown, 0);
  sim.keyDown(keys::kDown, 0);
  sim.keyDown(keys::kUp, 0);
  EXPECT_EQ(list.selectedText(), "Gagh");
  for (int i = 0; i < 4; ++i) sim.keyDown(keys::kDown, 0);
  EXPECT_EQ(list.selectedText(), "Artefacts");
  EXPECT_TRUE(mainKeys.empty());

  sim.click(view);
  EXPECT_EQ(sim.activeWindow(), &main);
  sim.keyDown(keys::kRight, 0);
  EXPECT_EQ(mainKeys, std::vector<int>{keys::kRight});
  EXPECT_EQ(list.selectedText(), "Artefacts");
}

}  // namespace
}  // namespace platform::sim
