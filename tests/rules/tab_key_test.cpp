// The Tab key in the main window: Tab and Shift+Tab move the focus through the tab order,
// skipping what is hidden, and run the controls' focus events, but reach neither the helm nor
// the weapons; with Ctrl or Alt, Tab is a key like any other. Every other key reaches the
// window's key handlers once, whichever control has the focus.
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/keys.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;
using Names = std::vector<std::string>;

std::string focusedName(const screens::MainWindow& mainWindow) {
  return mainWindow.focused() != nullptr ? mainWindow.focused()->name() : "(none)";
}

// A key going down and coming up again.
void press(screens::MainWindow& mainWindow, int keyCode, int shift) {
  platform::deliverKeyDown(mainWindow, keyCode, shift);
  platform::deliverKeyUp(mainWindow, keyCode, shift);
}

// The focus after each of a run of Tab (or Shift+Tab) presses.
Names walk(screens::MainWindow& mainWindow, bool forward, std::size_t presses) {
  Names seen;
  for (std::size_t i = 0; i < presses; ++i) {
    press(mainWindow, keys::kTab, forward ? 0 : modifiers::kShift);
    seen.push_back(focusedName(mainWindow));
  }
  return seen;
}

using TabKey = StartedGame;

TEST_F(TabKey, TabAndShiftTabWalkTheShownControlsInTheirOrder) {
  struct Case {
    const char* name;
    // The panel button clicked first: none, the shields button or the options button.
    platform::Button screens::MainWindow::*panel;
    // From the view, forward round to the view again.
    Names order;
  };
  const Case cases[] = {
      {"chart",
       nullptr,
       {"Picture2", "HScroll1", "HScroll2", "Option1", "Option2", "Command1", "Command2",
        "Kommunikation", "Energie", "VScroll1", "Command5", "Picture5", "Picture1"}},
      {"shields panel",
       &screens::MainWindow::shieldsToggle,
       {"Picture2", "HScroll1", "HScroll2", "Option1", "Option2", "Command1", "Command2",
        "Kommunikation", "Picture3", "Energie", "VScroll1", "Schilde", "Check2", "Command5",
        "Picture5", "Picture1"}},
      {"options panel",
       &screens::MainWindow::optionsToggle,
       {"HScroll1", "HScroll2", "Option1", "Option2", "Command1", "Command2", "Kommunikation",
        "Picture4", "Energie", "Check1", "VScroll1", "Command5", "Picture5", "Picture1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::sim::SimPlatform fresh;
    TestGame g(fresh);
    g.Main();
    if (c.panel != nullptr) (g.mainWindow.*c.panel).click();
    g.mainWindow.view.setFocus();
    EXPECT_EQ(walk(g.mainWindow, true, c.order.size()), c.order);
    Names backward(c.order.rbegin() + 1, c.order.rend());
    backward.push_back("Picture1");
    EXPECT_EQ(walk(g.mainWindow, false, backward.size()), backward);
  }
}

TEST_F(TabKey, StartsFromTheViewAndGoesOnFromAControlThatCanNoLongerTakeTheFocus) {
  EXPECT_EQ(focusedName(mainWindow), "Picture1");
  mainWindow.optionsToggle.click();
  mainWindow.autoActivateBox.setFocus();
  // The options panel goes, and the box with it; Tab goes on from the box's place.
  mainWindow.optionsToggle.click();
  EXPECT_EQ(walk(mainWindow, true, 1), Names{"VScroll1"});
  mainWindow.optionsToggle.click();
  mainWindow.autoActivateBox.setFocus();
  mainWindow.optionsToggle.click();
  EXPECT_EQ(walk(mainWindow, false, 1), Names{"Energie"});
}

TEST_F(TabKey, TabbingOntoASliderSelectsItsOption) {
  const int speed = world.Speed;
  mainWindow.starChart.setFocus();
  press(mainWindow, keys::kTab, 0);
  EXPECT_TRUE(mainWindow.impulseOption.selected());
  EXPECT_FALSE(mainWindow.warpOption.selected());
  press(mainWindow, keys::kTab, 0);
  EXPECT_FALSE(mainWindow.impulseOption.selected());
  EXPECT_TRUE(mainWindow.warpOption.selected());
  // The speed in force is untouched, as when the slider is clicked.
  EXPECT_EQ(world.Speed, speed);
}

TEST_F(TabKey, TabReachesNoHandlerButWithCtrlOrAltItIsAKey) {
  struct Case {
    const char* name;
    int shift;
    bool movesFocus;
  };
  const Case cases[] = {
      {"Tab", 0, true},
      {"Shift+Tab", modifiers::kShift, true},
      {"Ctrl+Tab", modifiers::kCtrl, false},
      {"Alt+Tab", modifiers::kAlt, false},
      {"Ctrl+Shift+Tab", modifiers::kCtrl | modifiers::kShift, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::sim::SimPlatform fresh;
    TestGame g(fresh);
    g.Main();
    int downs = 0;
    int ups = 0;
    const platform::KeyHandler helm = g.mainWindow.onKeyDown;
    const platform::KeyHandler weapons = g.mainWindow.onKeyUp;
    g.mainWindow.onKeyDown = [&](int& code, int& shift) {
      ++downs;
      helm(code, shift);
    };
    g.mainWindow.onKeyUp = [&](int& code, int& shift) {
      ++ups;
      weapons(code, shift);
    };
    const platform::Control* before = g.mainWindow.focused();
    press(g.mainWindow, keys::kTab, c.shift);
    EXPECT_EQ(g.mainWindow.focused() != before, c.movesFocus);
    EXPECT_EQ(downs, c.movesFocus ? 0 : 1);
    EXPECT_EQ(ups, c.movesFocus ? 0 : 1);
    // The helm gives the player's sprite its picture at every key it handles.
    EXPECT_EQ(g.mainWindow.playerSprite.picture().empty(), c.movesFocus);
  }
}

TEST_F(TabKey, ReleasingTabNeitherFiresNorLaunches) {
  // Both crosshairs shown: Ctrl went down, then Shift, both still held.
  platform::deliverKeyDown(mainWindow, keys::kControl, modifiers::kCtrl);
  platform::deliverKeyDown(mainWindow, keys::kShift, modifiers::kShift);
  ASSERT_TRUE(mainWindow.phaserCrosshair.visible());
  ASSERT_TRUE(mainWindow.torpedoCrosshair.visible());
  const double energy = world.Energy;

  platform::deliverKeyDown(mainWindow, keys::kTab, modifiers::kShift);
  platform::deliverKeyUp(mainWindow, keys::kTab, modifiers::kShift);
  platform::deliverKeyUp(mainWindow, keys::kTab, 0);

  EXPECT_TRUE(mainWindow.phaserCrosshair.visible());
  EXPECT_TRUE(mainWindow.torpedoCrosshair.visible());
  EXPECT_EQ(world.TorpedoCount, 0);
  EXPECT_EQ(world.Energy, energy);
}

TEST_F(TabKey, OtherKeysReachTheHandlersOnceWhicheverControlHasTheFocus) {
  std::vector<std::pair<int, int>> downs;
  std::vector<std::pair<int, int>> ups;
  mainWindow.onKeyDown = [&](int& code, int& shift) {
    downs.emplace_back(code, shift);
    code = 0;
  };
  mainWindow.onKeyUp = [&](int& code, int& shift) {
    ups.emplace_back(code, shift);
    code = 0;
  };
  platform::Control* const focusable[] = {&mainWindow.view,          &mainWindow.starChart,
                                          &mainWindow.impulseSlider, &mainWindow.chartZoom,
                                          &mainWindow.pauseButton,   &mainWindow.powerFrame};
  for (platform::Control* control : focusable) {
    SCOPED_TRACE(control->name());
    control->setFocus();
    downs.clear();
    ups.clear();
    press(mainWindow, keys::kLeft, 0);
    press(mainWindow, keys::kF1, modifiers::kAlt);
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{keys::kLeft, 0}, {keys::kF1, 4}}));
    EXPECT_EQ(ups, downs);
    EXPECT_EQ(mainWindow.focused(), control);
  }
}

}  // namespace
}  // namespace core
