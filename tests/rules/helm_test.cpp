// The helm: the key table, thrust steps, the speed readout, the speed panel and the stored
// auto-activate option.
#include <cmath>
#include <string>

#include "core/ship_picture.h"
#include "numbers/numbers.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;
using platform::colors::kBlack;
using platform::colors::kWhite;

// Drives the helm through the key events of the main window, so the window's key routing is tested
// along with the helm's rules.
class Helm : public StartedGame {
 protected:
  // The shift argument is a mask of platform::modifiers values; 0 is the plain key.
  void keyDown(int code, int shift = 0) { platform::deliverKeyDown(mainWindow, code, shift); }
  void keyUp(int code, int shift = 0) { platform::deliverKeyUp(mainWindow, code, shift); }
  // Keeps every other ship far away, so that no ship reacts in view.
  void sendShipsAway() {
    // Ship 1 goes to 401000, ship 2 to 402000 and so on. Just the X positions change, so a ship's
    // Y still shows whether it took a step.
    for (int i = 1; i <= world.ShipCount; ++i) world.ShipX[i] = 400000 + 1000.0 * i;
  }
};

// All cases run in one game, so each sets the heading, speed, crosshairs and readout it depends on
// before its key. A new case needs no particular place in the table.
TEST_F(Helm, KeyTable) {
  struct Case {
    const char* what;
    int heading;
    int speed;
    int code;
    int shift;
    int headingAfter;
    int speedAfter;
    const char* readout;  // nullptr: unchanged
    bool target;          // crosshairs shown afterwards
    bool torpedoTarget;
  };
  // Headings are eighths of a turn from 0 to 7 and wrap: Left at 0 gives 7, Right at 7 gives 0.
  // Speed 100 is warp 1. Below it Plus adds 10 but stops at 100, so 40 gives 50 and 95 gives 100;
  // Plus at 500 also gives 100. Minus stops at 0, so 5 gives 0.
  const Case cases[] = {
      {"left at 0", 0, 100, keys::kLeft, 0, 7, 100, nullptr, false, false},
      {"right at 7", 7, 100, keys::kRight, 0, 0, 100, nullptr, false, false},
      {"right at 2", 2, 100, keys::kRight, 0, 3, 100, nullptr, false, false},
      {"plus at warp 5", 0, 500, keys::kPadPlus, 0, 0, 100, "Speed: Warp  1", false, false},
      {"plus at 95", 0, 95, keys::kPadPlus, 0, 0, 100, "Speed: Warp  1", false, false},
      {"plus at 40", 0, 40, keys::kPadPlus, 0, 0, 50, "Speed:  5 Impuls", false, false},
      {"minus at warp 10", 0, 1000, keys::kPadMinus, 0, 0, 990, "Speed: Warp  9.9", false, false},
      {"minus at 0", 0, 0, keys::kPadMinus, 0, 0, 0, "Speed: 0", false, false},
      {"minus at 5", 0, 5, keys::kPadMinus, 0, 0, 0, "Speed: 0", false, false},
      {"F1", 3, 5, keys::kF1, 0, 3, 1000, "Speed: Warp  10", false, false},
      {"Ctrl with Left steers the phaser", 1, 100, keys::kLeft, modifiers::kCtrl, 1, 100, nullptr,
       true, false},
      {"Shift with Right steers the torpedo", 1, 100, keys::kRight, modifiers::kShift, 1, 100,
       nullptr, false, true},
      {"Ctrl and Shift steer nothing", 1, 100, keys::kLeft, modifiers::kCtrl | modifiers::kShift, 1,
       100, nullptr, false, false},
      {"Alt turns nothing", 1, 100, keys::kRight, modifiers::kAlt, 1, 100, nullptr, false, false},
      {"Ctrl with F1 only shows the crosshair", 1, 100, keys::kF1, modifiers::kCtrl, 1, 100,
       nullptr, true, false},
      {"a key without a rule", 4, 100, 65, 0, 4, 100, nullptr, false, false},
  };
  for (const Case& c : cases) {
    world.Heading = static_cast<std::int16_t>(c.heading);
    world.Speed = static_cast<std::int16_t>(c.speed);
    // Both crosshairs are hidden first, so one that is visible afterwards was shown by this key.
    mainWindow.phaserCrosshair.setVisible(false);
    mainWindow.torpedoCrosshair.setVisible(false);
    // A marker no speed produces: it tells a readout that was left alone from one rewritten with
    // the same text.
    mainWindow.speedReadout.setText("unchanged");
    keyDown(c.code, c.shift);
    EXPECT_EQ(world.Heading, c.headingAfter) << c.what;
    EXPECT_EQ(world.Speed, c.speedAfter) << c.what;
    EXPECT_EQ(mainWindow.speedReadout.text(), c.readout != nullptr ? c.readout : "unchanged")
        << c.what;
    EXPECT_EQ(mainWindow.phaserCrosshair.visible(), c.target) << c.what;
    EXPECT_EQ(mainWindow.torpedoCrosshair.visible(), c.torpedoTarget) << c.what;
    // Whatever the key, the player's sprite shows the heading.
    EXPECT_EQ(mainWindow.playerSprite.picture(),
              ShipPicture(mainWindow.shipPictureSets, kFederation, c.headingAfter))
        << c.what;
  }
}

// Compares the due time of the ship step timer before and after a key. Up restarts the timer even
// with Alt or Ctrl, though it then moves nothing; Down restarts it only when plain.
TEST_F(Helm, OnlyUpAndPlainDownHoldTheShipStepTimer) {
  struct Case {
    int code;
    int shift;
    bool restarted;  // the next timed ship step counts a full interval from the key
    bool moved;
  };
  const Case cases[] = {
      {keys::kUp, 0, true, true},
      {keys::kDown, 0, true, true},
      {keys::kUp, modifiers::kAlt, true, false},
      {keys::kUp, modifiers::kCtrl, true, false},
      {keys::kDown, modifiers::kCtrl, false, false},
      {keys::kDown, modifiers::kAlt, false, false},
      {keys::kLeft, 0, false, false},
  };
  for (const Case& c : cases) {
    // The pause keeps the two outcomes apart. If a key restarted the timer at T, the next case
    // runs at T + 50, where an untouched timer is due at T + 125 and a restarted one at T + 175.
    sim.runFor(50);  // a while after the last timed step
    // The due time and position must be read before the key, since the key may change both. The
    // dereference needs the timer to be running.
    const double due = *sim.nextTickMs(mainWindow.shipStepTimer);
    const double playerY = world.PlayerY;
    keyDown(c.code, c.shift);
    // 125 ms is the timer's full interval.
    const double expected = c.restarted ? sim.nowMs() + 125 : due;
    EXPECT_DOUBLE_EQ(*sim.nextTickMs(mainWindow.shipStepTimer), expected)
        << c.code << "+" << c.shift;
    // Motion is judged by Y alone, so the heading the game starts with must have a vertical part.
    EXPECT_EQ(world.PlayerY != playerY, c.moved) << c.code << "+" << c.shift;
  }
}

TEST_F(Helm, EveryKeyOfTheMainWindowReachesTheHandlersOnceWhateverHasTheFocus) {
  int downs = 0;
  int ups = 0;
  // These replace the view's own handlers and only count. The helm must still turn, which shows
  // that it does not depend on them.
  mainWindow.view.onKeyDown = [&](int&, int&) { ++downs; };
  mainWindow.view.onKeyUp = [&](int&, int&) { ++ups; };
  // The element type is spelled out because the three addresses have different pointer types, from
  // which none could be deduced.
  for (platform::Control* focus : std::initializer_list<platform::Control*>{
           &mainWindow.view, &mainWindow.impulseSlider, &mainWindow.autoActivateBox}) {
    focus->setFocus();
    const int heading = world.Heading;
    keyDown(keys::kRight);
    keyUp(keys::kRight);
    // Exactly one step is expected: a key that reached the helm twice would turn the ship by two.
    EXPECT_EQ(world.Heading, (heading + 1) % 8);
  }
  // The window's preview consumed every key: nothing went on to the view's own handlers.
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(ups, 0);
}

// One thrust moves the player by twice the speed and costs a hundredth of the speed in energy:
// speed 1000 gives 2000 units for 10, speed 5 gives 10 units for 0.05. Down moves against the
// heading.
TEST_F(Helm, ThrustStepsMoveThePlayerTheStarsAndTheChartPoint) {
  struct Case {
    int speed;
    int heading;
    int code;
    double dx;  // the player's displacement
    double dy;
    double cost;
  };
  // About 1414.2 units on each axis. The angle uses 3.14159 rather than a full-precision pi, and
  // this matters: at heading 2 the cosine then leaves a Y motion of about -0.00265, far more than
  // the tolerance of 1e-6 used below.
  const double diagonal = 2000 * std::sin(45 * 3.14159 / 180);
  const Case cases[] = {
      {5, 0, keys::kUp, 0, -10, static_cast<double>(5.0f / 100.0f)},
      {1000, 2, keys::kUp, 2000, 2000 * -std::cos(90 * 3.14159 / 180), 10},
      {1000, 1, keys::kDown, -diagonal, 2000 * std::cos(45 * 3.14159 / 180), 10},
      {0, 3, keys::kUp, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Repeated for each case, because the thrust also runs a ship step and so moves the ships.
    sendShipsAway();
    world.Speed = static_cast<std::int16_t>(c.speed);
    world.Heading = static_cast<std::int16_t>(c.heading);
    // Away from starbase 1, whose chart point would cover the player's.
    world.PlayerX = 20000;
    world.PlayerY = 20000;
    const double x = world.PlayerX;
    const double y = world.PlayerY;
    const double energy = world.Energy;
    // The star positions, the energy and ship 1's Y are taken before the key, as the thrust
    // changes them all in one go.
    const auto starsX = world.StarX;
    const auto starsY = world.StarY;
    const double shipY = world.ShipY[1];
    keyDown(c.code);
    EXPECT_NEAR(world.PlayerX - x, c.dx, 1e-6) << c.speed;
    EXPECT_NEAR(world.PlayerY - y, c.dy, 1e-6) << c.speed;
    EXPECT_DOUBLE_EQ(energy - world.Energy, c.cost) << c.speed;
    // The stars shift by the opposite of the motion on both axes, wrapping at the view's
    // size; column 2 keeps where they were.
    auto shifted = [](int from, double shift, int size) {
      int to = from + static_cast<int>(numbers::roundHalfEven(shift));
      if (to > size) to -= size;
      if (to < 0) to += size;
      return to;
    };
    // The stars are numbered from 1 to 50. Column 1 is the current position, so the old column 1
    // must now stand in column 2.
    for (int i = 1; i <= 50; ++i) {
      EXPECT_EQ(world.StarX[i][2], starsX[i][1]);
      EXPECT_EQ(world.StarY[i][2], starsY[i][1]);
      EXPECT_EQ(world.StarX[i][1], shifted(starsX[i][1], -c.dx, 5670))
          << "star " << i << " at speed " << c.speed;
      EXPECT_EQ(world.StarY[i][1], shifted(starsY[i][1], -c.dy, 5580))
          << "star " << i << " at speed " << c.speed;
    }
    // One ship step ran: ship 1, heading up at speed 100, moved.
    EXPECT_NE(world.ShipY[1], shipY) << c.speed;
    // The new chart point is white; at speed 0 it is the old one, erased first and then plotted.
    EXPECT_EQ(mainWindow.starChart.colorAt(game.view.chartX(world.PlayerX),
                                           game.view.chartY(world.PlayerY)),
              kWhite)
        << c.speed;
    // The old point must be erased. This is checked for the long moves only: at speed 0 the old
    // and the new point are the same one, which has to be white.
    if (c.speed == 1000) {
      EXPECT_EQ(mainWindow.starChart.colorAt(game.view.chartX(x), game.view.chartY(y)), kBlack);
    }
  }
}

TEST_F(Helm, ATurnShowsTheNewHeadingInTheSensorsWindowFollowingThePlayer) {
  // The click makes the sensors window follow the player; without it the turn would have no
  // picture there to update.
  mainWindow.playerSprite.onClick();
  // Two turns from 6 cover the wrap: the picture's key ends in the heading, first 7 and then 0.
  world.Heading = 6;
  keyDown(keys::kRight);
  EXPECT_EQ(sensorsWindow.objectPicture.picture().key, "EP7");
  keyDown(keys::kRight);
  EXPECT_EQ(sensorsWindow.objectPicture.picture().key, "EP0");
}

TEST_F(Helm, ChartPointsAreDrawnWhileTheChartIsHidden) {
  mainWindow.clickOptionsToggle();  // the options panel hides the chart
  ASSERT_FALSE(mainWindow.starChart.visible());
  world.Speed = 1000;
  keyDown(keys::kUp);
  // The player starts at 0, 0 heading up, so one thrust at speed 1000 ends at Y -2000. Y grows
  // downwards.
  EXPECT_EQ(mainWindow.starChart.colorAt(game.view.chartX(0), game.view.chartY(-2000)), kWhite);
}

TEST_F(Helm, SpeedReadout) {
  // Below 100 the number is a tenth of the speed, from 100 on a hundredth: 99 reads 9.9 Impuls and
  // 990 reads Warp 9.9. The number has a blank before it and no zero before the point; 0 is shown
  // without a unit.
  const std::pair<int, const char*> cases[] = {
      {0, "Speed: 0"},
      {5, "Speed:  .5 Impuls"},
      {10, "Speed:  1 Impuls"},
      {55, "Speed:  5.5 Impuls"},
      {99, "Speed:  9.9 Impuls"},
      {100, "Speed: Warp  1"},
      {500, "Speed: Warp  5"},
      {990, "Speed: Warp  9.9"},
      {1000, "Speed: Warp  10"},
  };
  for (const auto& [speed, readout] : cases) {
    game.helm.setSpeed(speed);
    EXPECT_EQ(mainWindow.speedReadout.text(), readout);
  }
}

// With the option on, moving a slider does the whole job: it selects its own option, sets the
// speed and hands the focus back to the view.
TEST_F(Helm, SlidersApplyAtOnceWithAutoActivate) {
  world.AutoActivate = true;
  // The impulse slider's value is the speed itself, while the warp slider's counts hundreds: 5
  // gives 5, and 3 gives 300.
  mainWindow.impulseSlider.setValue(5);
  EXPECT_TRUE(mainWindow.impulseOption.selected());
  EXPECT_EQ(world.Speed, 5);
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed:  .5 Impuls");
  EXPECT_TRUE(mainWindow.view.hasFocus());
  mainWindow.warpSlider.setValue(3);
  EXPECT_TRUE(mainWindow.warpOption.selected());
  // The two options exclude each other, so selecting warp clears impulse.
  EXPECT_FALSE(mainWindow.impulseOption.selected());
  EXPECT_EQ(world.Speed, 300);
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed: Warp  3");
}

TEST_F(Helm, SlidersWaitForActivateWithoutAutoActivate) {
  world.AutoActivate = false;
  mainWindow.impulseSlider.setValue(5);
  EXPECT_TRUE(mainWindow.impulseOption.selected());
  // The speed is still the 100 the game started with: the slider has only chosen which option
  // Activate will apply.
  EXPECT_EQ(world.Speed, 100);
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed: Warp  1");
  mainWindow.warpSlider.setValue(3);
  EXPECT_TRUE(mainWindow.warpOption.selected());
  EXPECT_EQ(world.Speed, 100);
  // The impulse slider takes the focus: its option is selected, and Activate applies it.
  mainWindow.impulseSlider.setFocus();
  EXPECT_TRUE(mainWindow.impulseOption.selected());
  mainWindow.activateButton.click();
  EXPECT_EQ(world.Speed, 5);
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed:  .5 Impuls");
  EXPECT_TRUE(mainWindow.view.hasFocus());
  // Focus alone switches the option back to warp. The slider still stands at 3 from before, so
  // Activate gives 300.
  mainWindow.warpSlider.setFocus();
  mainWindow.activateButton.click();
  EXPECT_EQ(world.Speed, 300);
}

// Moving a slider selects its option, so each option is cleared after its slider has moved, which
// leaves neither selected. Activate then takes the warp slider: 7 gives 700, and the impulse value
// 4 is ignored.
TEST_F(Helm, ActivateWithNoOptionSelectedAppliesTheWarpSlider) {
  mainWindow.warpSlider.setValue(7);
  mainWindow.warpOption.setSelected(false);
  mainWindow.impulseSlider.setValue(4);
  mainWindow.impulseOption.setSelected(false);
  mainWindow.activateButton.click();
  EXPECT_EQ(world.Speed, 700);
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed: Warp  7");
}

struct AutoActivateCase {
  bool brokenStore;
  bool tick;
  const char* stored;  // what the store holds afterwards; nullptr when nothing
  bool readBack;
};

// Does not use the Helm fixture, since the store has to be prepared before a game exists and two
// games must run one after the other on it.
class AutoActivateOption : public ::testing::TestWithParam<AutoActivateCase> {};

TEST_P(AutoActivateOption, IsWrittenWhenClickedAndReadAtTheNextStart) {
  const AutoActivateCase c = GetParam();
  platform::sim::SimPlatform sim;
  // Set before the game is created, so that its reads and its writes both meet the broken store.
  sim.settingsBroken = c.brokenStore;
  {
    // The inner block ends the first game before the second starts; just the adapter and its
    // settings live on.
    TestGame game(sim);
    game.mainWindow.load();
    // A click toggles the box, so it is clicked only when it does not already show the wanted
    // state.
    if (c.tick != game.mainWindow.autoActivateBox.checked())
      game.mainWindow.autoActivateBox.click();
    EXPECT_EQ(game.world.AutoActivate, c.tick);
  }
  const auto& settings = sim.settings();
  // Looked up with find, as operator[] would insert the missing entry and hide that nothing was
  // written.
  auto found = settings.find("Quorvane/Settings/AutoActivate");
  // With a broken store the click still changed the running game, as checked above, but left no
  // entry, so the next start falls back to off.
  if (c.stored == nullptr) {
    EXPECT_EQ(found, settings.end());
  } else {
    ASSERT_NE(found, settings.end());
    EXPECT_EQ(found->second, c.stored);
  }
  TestGame next(sim);
  next.mainWindow.load();
  EXPECT_EQ(next.world.AutoActivate, c.readBack);
  EXPECT_EQ(next.mainWindow.autoActivateBox.checked(), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Helm, AutoActivateOption,
                         ::testing::Values(AutoActivateCase{false, true, "True", true},
                                           AutoActivateCase{true, true, nullptr, false}),
                         [](const ::testing::TestParamInfo<AutoActivateCase>& param) {
                           // The suite names its tests by brokenStore alone. Test names must be
                           // unique, so a further case needs a name that also reflects what sets
                           // it apart.
                           return param.param.brokenStore ? "BrokenStore" : "WorkingStore";
                         });

TEST(AutoActivateOptionOff, IsWrittenAsFalse) {
  platform::sim::SimPlatform sim;
  // The stored text is read without regard to case, while the game itself writes "True" or
  // "False". It has to be in place before the window loads.
  sim.settings()["Quorvane/Settings/AutoActivate"] = "tRuE";
  TestGame game(sim);
  game.mainWindow.load();
  // An assertion that stops the test, because the click below means "switch off" only if the box
  // starts ticked.
  ASSERT_TRUE(game.world.AutoActivate);
  game.mainWindow.autoActivateBox.click();
  EXPECT_FALSE(game.world.AutoActivate);
  EXPECT_EQ(sim.settings()["Quorvane/Settings/AutoActivate"], "False");
}

}  // namespace
}  // namespace core
