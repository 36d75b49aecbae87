// The main window's own behaviours: panel toggles, the alert display, the Sensor click area and
// the menu.
#include <string>
#include <vector>

#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using MainWindowBehaviour = StartedGame;

TEST_F(MainWindowBehaviour, PanelTogglesFollowTheirTable) {
  // The first three flags are what can be seen on screen, while chartOn and shieldsShown are the
  // window's own state. They can differ: with the options in front, the chart is not visible but
  // chartOn stays true.
  struct After {
    const char* click;  // "K" Kommunikation, "E" Energie
    bool chart;
    bool shields;
    bool options;
    const char* kommunikation;
    const char* energie;
    bool chartOn;
    bool shieldsShown;
    bool redraws;
  };
  // Each sequence starts from a new game; a row gives the state after its click.
  const std::vector<std::vector<After>> sequences = {
      {{"K", true, true, false, "Starchart", "Optionen", false, true, false},
       {"K", true, false, false, "Shields", "Optionen", true, false, true},
       {"K", true, true, false, "Starchart", "Optionen", false, true, false}},
      {{"E", false, false, true, "Schilde", "Starchart", true, false, false},
       {"E", true, false, false, "Schilde", "Options", true, false, true},
       {"E", false, false, true, "Schilde", "Starchart", true, false, false}},
      // Options showing: the shields click changes flags and caption but nothing on screen.
      {{"E", false, false, true, "Schilde", "Starchart", true, false, false},
       {"K", false, true, true, "Starchart", "Starchart", false, true, false},
       {"E", true, false, false, "Starchart", "Options", true, false, true},
       {"K", true, false, false, "Shields", "Options", true, false, true}},
      // Shields showing, then options: the chart stays off.
      {{"K", true, true, false, "Starchart", "Optionen", false, true, false},
       {"E", false, false, true, "Starchart", "Starchart", false, false, false}},
  };
  for (const auto& sequence : sequences) {
    // Each sequence needs an unused game, so it builds its own rather than clicking on in the
    // fixture's. The adapter is declared first because the game refers to it and must be destroyed
    // before it.
    platform::sim::SimPlatform fresh;
    TestGame g(fresh);
    g.Main();
    int redraws = 0;
    // Replaces the window's redraw hook with one that counts. It still calls ZRedraw, so the
    // panels are refreshed as usual.
    g.mainWindow.redraw = [&] {
      ++redraws;
      g.view.ZRedraw();
    };
    for (const After& row : sequence) {
      const int before = redraws;
      // Wrapped in a string to compare the text; two plain character pointers would compare
      // addresses.
      if (std::string(row.click) == "K") {
        g.mainWindow.shieldsToggle.click();
      } else {
        g.mainWindow.optionsToggle.click();
      }
      // The panel shown is the frontmost visible one: options, then shields, then chart.
      EXPECT_EQ(g.mainWindow.starChart.visible(), row.chart) << row.click;
      EXPECT_EQ(g.mainWindow.shieldsPanel.visible(), row.shields);
      EXPECT_EQ(g.mainWindow.optionsPanel.visible(), row.options);
      EXPECT_EQ(g.mainWindow.shieldsToggle.caption(), row.kommunikation);
      EXPECT_EQ(g.mainWindow.optionsToggle.caption(), row.energie);
      EXPECT_EQ(g.mainWindow.ChartOn, row.chartOn);
      EXPECT_EQ(g.mainWindow.ShieldsShown, row.shieldsShown);
      // Tests whether this click redrew at all, not how often.
      EXPECT_EQ(redraws > before, row.redraws);
    }
  }
}

// Selects the shields, then sets both panels to the opposite by hand. The refresh must restore
// them from the selection, so changing visibility alone does not last.
TEST_F(MainWindowBehaviour, WhileShieldsAreSelectedEveryRefreshHidesTheChart) {
  mainWindow.shieldsToggle.click();
  mainWindow.starChart.setVisible(true);
  mainWindow.shieldsPanel.setVisible(false);
  game.view.ZRedraw();
  EXPECT_FALSE(mainWindow.starChart.visible());
  EXPECT_TRUE(mainWindow.shieldsPanel.visible());
}

TEST_F(MainWindowBehaviour, WhileTheChartIsOffTheRefreshPlotsNoChart) {
  mainWindow.shieldsToggle.click();
  // plotCount is a running total, so it is read after the click and compared with itself: an equal
  // number means that the refresh plotted nothing.
  const long plots = mainWindow.starChart.plotCount();
  game.view.ZRedraw();
  EXPECT_EQ(mainWindow.starChart.plotCount(), plots);
  // The options panel leaves the chart on: it keeps being plotted while hidden.
  mainWindow.shieldsToggle.click();
  mainWindow.optionsToggle.click();
  game.view.ZRedraw();
  EXPECT_GT(mainWindow.starChart.plotCount(), plots);
}

TEST_F(MainWindowBehaviour, AlertButtonsAndSetAlertColourTheFrame) {
  const platform::Color red{255, 0, 0};
  const platform::Color yellow{255, 255, 0};
  const platform::Color green{0, 255, 0};
  EXPECT_EQ(mainWindow.alertFrame.borderColor(), green);
  EXPECT_EQ(mainWindow.alertFrame.borderPixels(), 10);
  struct Case {
    // An index into alertButtons: 0 is red, 1 yellow and 2 green. SetAlert counts differently, as
    // its 2 gives red, so the two numbers must not be mixed up.
    int click;  // -1: SetAlert(2)
    platform::Color frame;
  };
  // Each step asks for another colour than the one before, starting from green, so a click that
  // did nothing would fail.
  const Case cases[] = {{1, yellow}, {0, red}, {2, green}, {-1, red}, {2, green}, {1, yellow}};
  for (const Case& c : cases) {
    if (c.click < 0) {
      mainWindow.SetAlert(2);
    } else {
      mainWindow.alertButtons[static_cast<std::size_t>(c.click)].onClick();
    }
    EXPECT_EQ(mainWindow.alertFrame.borderColor(), c.frame) << c.click;
  }
}

TEST_F(MainWindowBehaviour, TheSensorAreaEndsAfterFiveSecondsUnlessAPlanetWasClicked) {
  struct Case {
    double planetClickAtMs;  // < 0: none
    double sensorClickAtMs;  // < 0: none
    bool presentAt6s;
    bool presentAt20s;
  };
  // The area goes after 5 seconds unless a planet is clicked first. A click at 2000 keeps it until
  // the area itself is clicked, here at 10000. A planet click at 6000 comes too late and does not
  // bring it back.
  const Case cases[] = {{-1, -1, false, false},
                        {2000, -1, true, true},
                        {2000, 10000, true, false},
                        {-1, 1000, false, false},
                        {6000, -1, false, false}};
  for (const Case& c : cases) {
    platform::sim::SimPlatform fresh;
    TestGame g(fresh);
    g.Main();
    EXPECT_TRUE(g.mainWindow.sensorClickArea.visible());
    // The clicks are queued with their times before the clock runs. They hold references to this
    // round's game, which lives until both runs are over.
    if (c.planetClickAtMs >= 0)
      fresh.post(c.planetClickAtMs, [&] { g.mainWindow.planetSprites(3).onClick(); });
    if (c.sensorClickAtMs >= 0)
      fresh.post(c.sensorClickAtMs, [&] { g.mainWindow.sensorClickArea.onClick(); });
    fresh.runUntil(6000);
    EXPECT_EQ(g.mainWindow.sensorClickArea.visible(), c.presentAt6s) << c.planetClickAtMs;
    fresh.runUntil(20000);
    EXPECT_EQ(g.mainWindow.sensorClickArea.visible(), c.presentAt20s) << c.planetClickAtMs;
    // By 20 seconds the timer must be stopped in each case, also where the area stays.
    EXPECT_FALSE(fresh.isScheduled(g.mainWindow.sensorAreaTimer));
  }
}

// Exit takes the main window's own close path; New first starts the program again in a new
// process, then takes the same path, and when no process starts the game runs on.
TEST(GameMenu, ExitAndNewEndTheGameAsClosingTheMainWindowDoes) {
  struct Case {
    // A pointer to member lets one loop test both commands, each on a game of its own.
    platform::MenuItem screens::MainWindow::*item;
    bool startFails;
    bool ends;
    int programStarts;
  };
  const Case cases[] = {{&screens::MainWindow::exitCommand, false, true, 0},
                        {&screens::MainWindow::newCommand, false, true, 1},
                        {&screens::MainWindow::newCommand, true, false, 0}};
  for (const Case& c : cases) {
    platform::sim::SimPlatform sim;
    sim.programStartFails = c.startFails;
    TestGame game(sim);
    game.Main();
    platform::MenuItem& item = game.mainWindow.*c.item;
    // -1 means that the unload did not run; 0 would be a real answer, as Exit starts no program.
    int startsWhenUnloaded = -1;
    bool sensorsUnloaded = false;
    // Wraps the window's own unload handler. The original is captured before the assignment
    // replaces it and is called last, since ending the program may leave by an exception and skip
    // anything after it.
    game.mainWindow.onUnload = [&, original = game.mainWindow.onUnload] {
      startsWhenUnloaded = sim.programStarts();
      original();
    };
    game.sensorsWindow.onUnload = [&] { sensorsUnloaded = true; };
    if (c.ends) {
      // The simulated platform ends the program by throwing, so the exception passes through the
      // click and has to be caught here.
      EXPECT_THROW(item.click(), platform::sim::ProgramEnded) << item.caption();
      EXPECT_EQ(sim.sounds().back().fileName, "") << item.caption();
    } else {
      item.click();
      // Lets a second pass, so that a game that was really shutting down would show it: the window
      // must still be there and the ship timer still running.
      sim.runFor(1000);
      EXPECT_TRUE(game.mainWindow.shown());
      EXPECT_TRUE(sim.isScheduled(game.mainWindow.shipStepTimer));
    }
    EXPECT_EQ(sim.ended(), c.ends) << item.caption();
    EXPECT_EQ(sim.programStarts(), c.programStarts) << item.caption();
    // The main window's unload ran, after the new start; no other window's close handling.
    EXPECT_EQ(startsWhenUnloaded, c.ends ? c.programStarts : -1) << item.caption();
    EXPECT_FALSE(sensorsUnloaded);
  }
}

TEST_F(MainWindowBehaviour, AboutShowsTheCreditsAndHasItsShortcut) {
  // The startup screen doubles as the About window. It has to be hidden at first, or the check
  // after the click would prove nothing.
  EXPECT_FALSE(game.startupScreen.shown());
  mainWindow.aboutCommand.click();
  EXPECT_TRUE(game.startupScreen.shown());
  EXPECT_FALSE(sim.ended());
  EXPECT_EQ(mainWindow.aboutCommand.shortcut().keyCode, 112);
  EXPECT_EQ(mainWindow.aboutCommand.shortcut().shift, 3);
}

}  // namespace
}  // namespace core
