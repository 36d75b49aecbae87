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

std::string focusedName(const screens::MainWindow& form1) {
  return form1.focused() != nullptr ? form1.focused()->name() : "(none)";
}

// A key going down and coming up again.
void press(screens::MainWindow& form1, int keyCode, int shift) {
  platform::deliverKeyDown(form1, keyCode, shift);
  platform::deliverKeyUp(form1, keyCode, shift);
}

// The focus after each of a run of Tab (or Shift+Tab) presses.
Names walk(screens::MainWindow& form1, bool forward, std::size_t presses) {
  Names seen;
  for (std::size_t i = 0; i < presses; ++i) {
    press(form1, keys::kTab, forward ? 0 : modifiers::kShift);
    seen.push_back(focusedName(form1));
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
    if (c.panel != nullptr) (g.Form1.*c.panel).click();
    g.Form1.view.setFocus();
    EXPECT_EQ(walk(g.Form1, true, c.order.size()), c.order);
    Names backward(c.order.rbegin() + 1, c.order.rend());
    backward.push_back("Picture1");
    EXPECT_EQ(walk(g.Form1, false, backward.size()), backward);
  }
}

TEST_F(TabKey, StartsFromTheViewAndGoesOnFromAControlThatCanNoLongerTakeTheFocus) {
  EXPECT_EQ(focusedName(form1), "Picture1");
  form1.optionsToggle.click();
  form1.autoActivateBox.setFocus();
  // The options panel goes, and the box with it; Tab goes on from the box's place.
  form1.optionsToggle.click();
  EXPECT_EQ(walk(form1, true, 1), Names{"VScroll1"});
  form1.optionsToggle.click();
  form1.autoActivateBox.setFocus();
  form1.optionsToggle.click();
  EXPECT_EQ(walk(form1, false, 1), Names{"Energie"});
}

TEST_F(TabKey, TabbingOntoASliderSelectsItsOption) {
  const int speed = world.Speed;
  form1.starChart.setFocus();
  press(form1, keys::kTab, 0);
  EXPECT_TRUE(form1.impulseOption.selected());
  EXPECT_FALSE(form1.warpOption.selected());
  press(form1, keys::kTab, 0);
  EXPECT_FALSE(form1.impulseOption.selected());
  EXPECT_TRUE(form1.warpOption.selected());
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
    const platform::KeyHandler helm = g.Form1.onKeyDown;
    const platform::KeyHandler weapons = g.Form1.onKeyUp;
    g.Form1.onKeyDown = [&](int& code, int& shift) {
      ++downs;
      helm(code, shift);
    };
    g.Form1.onKeyUp = [&](int& code, int& shift) {
      ++ups;
      weapons(code, shift);
    };
    const platform::Control* before = g.Form1.focused();
    press(g.Form1, keys::kTab, c.shift);
    EXPECT_EQ(g.Form1.focused() != before, c.movesFocus);
    EXPECT_EQ(downs, c.movesFocus ? 0 : 1);
    EXPECT_EQ(ups, c.movesFocus ? 0 : 1);
    // The helm gives the player's sprite its picture at every key it handles.
    EXPECT_EQ(g.Form1.playerSprite.picture().empty(), c.movesFocus);
  }
}

TEST_F(TabKey, ReleasingTabNeitherFiresNorLaunches) {
  // Both crosshairs shown: Ctrl went down, then Shift, both still held.
  platform::deliverKeyDown(form1, keys::kControl, modifiers::kCtrl);
  platform::deliverKeyDown(form1, keys::kShift, modifiers::kShift);
  ASSERT_TRUE(form1.phaserCrosshair.visible());
  ASSERT_TRUE(form1.torpedoCrosshair.visible());
  const double energy = world.Energy;

  platform::deliverKeyDown(form1, keys::kTab, modifiers::kShift);
  platform::deliverKeyUp(form1, keys::kTab, modifiers::kShift);
  platform::deliverKeyUp(form1, keys::kTab, 0);

  EXPECT_TRUE(form1.phaserCrosshair.visible());
  EXPECT_TRUE(form1.torpedoCrosshair.visible());
  EXPECT_EQ(world.TorpedoCount, 0);
  EXPECT_EQ(world.Energy, energy);
}

TEST_F(TabKey, OtherKeysReachTheHandlersOnceWhicheverControlHasTheFocus) {
  std::vector<std::pair<int, int>> downs;
  std::vector<std::pair<int, int>> ups;
  form1.onKeyDown = [&](int& code, int& shift) {
    downs.emplace_back(code, shift);
    code = 0;
  };
  form1.onKeyUp = [&](int& code, int& shift) {
    ups.emplace_back(code, shift);
    code = 0;
  };
  platform::Control* const focusable[] = {&form1.view,          &form1.starChart,
                                          &form1.impulseSlider, &form1.chartZoom,
                                          &form1.pauseButton,   &form1.powerFrame};
  for (platform::Control* control : focusable) {
    SCOPED_TRACE(control->name());
    control->setFocus();
    downs.clear();
    ups.clear();
    press(form1, keys::kLeft, 0);
    press(form1, keys::kF1, modifiers::kAlt);
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{keys::kLeft, 0}, {keys::kF1, 4}}));
    EXPECT_EQ(ups, downs);
    EXPECT_EQ(form1.focused(), control);
  }
}

}  // namespace
}  // namespace core
