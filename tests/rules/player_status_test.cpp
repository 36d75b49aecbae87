// The player's status: regeneration and docking, the setters and their limits, the phaser power
// bar, the game-over sequence, and Pause holding the game.
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using platform::sim::ProgramEnded;

// Stops the three periodic timers of a started game, so that energy, damage and the bars change
// when a test asks for it and not because simulated time passes.
class PlayerStatusTest : public StartedGame {
 protected:
  PlayerStatusTest() {
    for (platform::Timer* timer :
         {&mainWindow.regenerationTimer, &mainWindow.shipStepTimer, &mainWindow.statusRefreshTimer})
      timer->stop();
  }
  // Moves the player off starbase 1 and every starbase out of view.
  void undock() {
    // 400000 is far outside the 3400 view limit on the x axis alone, so the y positions can stay
    // as they are.
    for (int i = 1; i <= world.BaseCount; ++i) world.BaseX[i] = 400000;
    game.view.ZRedraw();
  }
  void refresh() { game.status.statusRefresh(); }
  void release(double x) { mainWindow.powerFrame.onMouseUp(1, 0, x, 100); }
  // Starts the game's timers again and puts a provoked Romulan in view, whose fire timer then
  // runs; `running` lists every running timer.
  void runEveryTimerWithAShooterInView() {
    mainWindow.regenerationTimer.start();
    mainWindow.shipStepTimer.start();
    mainWindow.statusRefreshTimer.start();
    world.ShipRace[3] = kRomulans;
    world.ShipX[3] = world.PlayerX + 1000;
    world.ShipY[3] = world.PlayerY;
    game.view.ZRedraw();
    // A failed ASSERT leaves this helper but not the calling test. Callers therefore wrap the call
    // in ASSERT_NO_FATAL_FAILURE, or they would go on with an empty `running`.
    ASSERT_TRUE(mainWindow.fireTimers.exists(3));
    running = {&mainWindow.regenerationTimer, &mainWindow.shipStepTimer,
               &mainWindow.sensorAreaTimer,   &mainWindow.statusRefreshTimer,
               &mainWindow.fireTimers(3),     &sensorsWindow.lightTimer};
  }

  std::vector<platform::Timer*> running;
};

TEST_F(PlayerStatusTest, RegenerationRefreshesOncePerStarbaseInView) {
  struct Case {
    int basesInView;
    bool docked;
    double energyGain;
    double repair;
  };
  // Every tick gives 5 energy and takes 1 damage. Starbase 1 under the player adds 50 and 10,
  // hence 55 and 11. The second starbase is in view but not under the player, so it costs one more
  // yield and gives no further charge.
  const Case cases[] = {{0, false, 5, 1}, {1, true, 55, 11}, {2, true, 55, 11}};
  for (const Case& c : cases) {
    for (int i = 1; i <= world.BaseCount; ++i) world.BaseX[i] = 400000;
    if (c.basesInView >= 1) world.BaseX[1] = 50;  // under the player's sprite
    if (c.basesInView >= 2) world.BaseX[2] = -3000, world.BaseY[2] = 0;
    game.view.ZRedraw();
    world.Energy = 900;
    world.Damage = 300;
    // The yield counter runs on through the whole test, so each case compares it with its own
    // starting value.
    const int yields = sim.yieldCount();
    game.status.regenerate();
    EXPECT_EQ(sim.yieldCount() - yields, c.basesInView) << c.basesInView;
    EXPECT_DOUBLE_EQ(world.Energy, 900 + c.energyGain) << c.basesInView;
    EXPECT_DOUBLE_EQ(world.Damage, 300 - c.repair) << c.basesInView;
  }
}

TEST_F(PlayerStatusTest, DockedChargeEndsAboveAThousand) {
  struct Case {
    double energy;  // before the tick, which adds 5 first
    double after;
  };
  // The 50 for docking is added while energy is still below 1000 after the first 5. From 994 the
  // tick reaches 999 and then 1049; from 995 it reaches exactly 1000 and stops there. The charge
  // may thus overshoot 1000, but it does not start from there.
  const Case cases[] = {{990, 1045}, {1045, 1050}, {994, 1049}, {995, 1000}};
  for (const Case& c : cases) {
    world.Energy = c.energy;
    game.status.regenerate();
    EXPECT_DOUBLE_EQ(world.Energy, c.after) << c.energy;
    EXPECT_EQ(mainWindow.energyNumber.text(), numbers::numberText(c.after)) << c.energy;
  }
}

TEST_F(PlayerStatusTest, SettersClampAndShowTheBars) {
  struct Case {
    double energy;
    double damage;
    const char* energyText;
    const char* damageText;
    double energyFill;  // width of Shape2, of 3135
    double damageFill;
  };
  // A fill is 3135 * value / 2000 wide: 1000 gives 1567.5 and 40 gives 62.7. Energy 2003 and
  // damage -1 are pulled back to 2000 and 0 before anything is shown.
  const Case cases[] = {
      {2003, -1, "2000", "0", 3135, 0},
      {1000, 40, "1000", "40", 1567.5, 62.7},
      {0, 2000, "0", "2000", 0, 3135},
      {998.5, 0.5, "998.5", "0.5", 3135 * 998.5 / 2000, 3135 * 0.5 / 2000},
  };
  for (const Case& c : cases) {
    world.Energy = c.energy;
    world.Damage = c.damage;
    refresh();
    EXPECT_EQ(mainWindow.energyNumber.text(), c.energyText) << c.energy;
    EXPECT_EQ(mainWindow.damageNumber.text(), c.damageText) << c.damage;
    EXPECT_EQ(mainWindow.energyCopy.text(), c.energyText);
    EXPECT_EQ(mainWindow.damageCopy.text(), c.damageText);
    EXPECT_DOUBLE_EQ(mainWindow.energyFill.width(), c.energyFill);
    EXPECT_DOUBLE_EQ(mainWindow.damageFill.width(), c.damageFill);
    // The limits are written back to the world, not just applied to the display.
    EXPECT_DOUBLE_EQ(world.Energy, std::min(c.energy, 2000.0));
    EXPECT_DOUBLE_EQ(world.Damage, std::max(c.damage, 0.0));
    // Each number ends 20 twips inside the end of its fill.
    EXPECT_DOUBLE_EQ(mainWindow.energyNumber.left() + mainWindow.energyNumber.width(),
                     mainWindow.energyFill.left() + mainWindow.energyFill.width() - 20);
    EXPECT_DOUBLE_EQ(mainWindow.damageNumber.left() + mainWindow.damageNumber.width(),
                     mainWindow.damageFill.left() + mainWindow.damageFill.width() - 20);
    // The mark uses the scale of the power bar, where 5655 twips stand for 500. It is not held at
    // the bar's end: energy 1000 puts it at 11310.
    EXPECT_DOUBLE_EQ(mainWindow.energyMark.left(), 5655 * world.Energy / 500);
  }
}

TEST_F(PlayerStatusTest, GameOverLimits) {
  struct Case {
    double energy;
    double damage;
    bool over;
  };
  // Both limits are strict. Energy 0 and damage 2000 still play on, while -0.5 and 2001 end the
  // game. Too much damage is therefore not clamped to 2000 the way too much energy is.
  const Case cases[] = {{0, 0, false}, {-0.5, 0, true}, {1000, 2000, false}, {1000, 2001, true}};
  for (const Case& c : cases) {
    // A game over ends its platform's program, so each case gets a platform and a game of its own.
    platform::sim::SimPlatform host;
    TestGame fresh(host);
    fresh.mainWindow.load();
    fresh.world.Energy = c.energy;
    fresh.world.Damage = c.damage;
    if (c.over) {
      EXPECT_THROW(fresh.status.statusRefresh(), ProgramEnded) << c.energy << " " << c.damage;
      ASSERT_EQ(host.messages().size(), 1u);
      EXPECT_EQ(host.messages()[0].text, "You have destroyed the Enterprise!");
      EXPECT_EQ(host.messages()[0].caption, "Congratulations!");
    } else {
      EXPECT_NO_THROW(fresh.status.statusRefresh());
      EXPECT_TRUE(host.messages().empty());
    }
  }
}

TEST_F(PlayerStatusTest, GameOverShowsFiveFramesThenBlankThenOneMessage) {
  // With the player's ship as sensor target, the Sensors window has to show the same explosion
  // frames as the sprite.
  world.SensorTarget = SensorOwnShip;
  std::vector<std::string> frames;
  const double start = sim.nowMs();
  for (int k = 0; k < 5; ++k) {
    // The samples run inside the sequence's own yields, at 0, 250, 500, 750 and 1000 ms. One frame
    // lasts 250 ms, so each sample meets the next picture, and the message follows at 1250 ms.
    sim.post(start + 250 * k, [&] {
      frames.push_back(mainWindow.playerSprite.picture().key + "/" +
                       sensorsWindow.objectPicture.picture().key);
      // A second death and a refresh inside the sequence's yields change nothing.
      world.Damage = 5000;
      game.status.statusRefresh();
    });
  }
  std::string atMessage;
  sim.whileMessageBoxOpen = [&] { atMessage = mainWindow.playerSprite.picture().key; };
  // A marker text: if the refresh wrote the bars before it noticed the death, this would be
  // overwritten.
  mainWindow.energyNumber.setText("shown");
  world.Energy = -1;
  EXPECT_THROW(refresh(), ProgramEnded);
  EXPECT_EQ(frames, (std::vector<std::string>{"Expl0/Expl0", "Expl1/Expl1", "Expl2/Expl2",
                                              "Expl3/Expl3", "Expl4/Expl4"}));
  EXPECT_EQ(atMessage, "");
  ASSERT_EQ(sim.messages().size(), 1u);
  EXPECT_DOUBLE_EQ(sim.messages()[0].atMs, start + 1250);
  EXPECT_EQ(mainWindow.energyNumber.text(), "shown") << "the bars stay as they were";
  EXPECT_TRUE(sim.ended());
}

TEST_F(PlayerStatusTest, GameOverKeepsTheSoundPlaying) {
  world.Damage = 2500;
  EXPECT_THROW(refresh(), ProgramEnded);
  for (const auto& sound : sim.sounds()) EXPECT_FALSE(sound.fileName.empty());
}

TEST_F(PlayerStatusTest, PowerBarRelease) {
  struct Case {
    double x;
    int power;
    const char* number;
    double fill;
  };
  // The power is x * 500 / 5655. For 2835 that is about 250.66: the stored value rounds to 251,
  // while the number shown is cut down to 250.
  const Case cases[] = {
      {2835, 251, "250", 2835},
      {5655, 500, "500", 5655},
      {7000, 500, "500", 5655},  // beyond the right end: as at the end
      {11.31, 1, "1", 11.31},
  };
  // Energy 2000 is far above the highest power of 500, so the energy limit does not disturb these
  // cases.
  world.Energy = 2000;
  refresh();
  for (const Case& c : cases) {
    release(c.x);
    EXPECT_EQ(mainWindow.powerCopy.value(), c.power) << c.x;
    EXPECT_EQ(mainWindow.powerNumber.text(), c.number) << c.x;
    EXPECT_DOUBLE_EQ(mainWindow.powerFill.width(), c.fill) << c.x;
    EXPECT_DOUBLE_EQ(mainWindow.powerNumber.left(), c.fill - mainWindow.powerNumber.width()) << c.x;
  }
}

TEST_F(PlayerStatusTest, AReleaseAtOrLeftOfTheBarOnlyChangesTheNumber) {
  release(2835);
  // The number rounds downward, not toward zero: -300 * 500 / 5655 is about -26.5 and shows as
  // -27. Power, fill and the number's place keep what the release at 2835 left.
  for (double x : {0.0, -300.0}) {
    const double left = mainWindow.powerNumber.left();
    release(x);
    EXPECT_EQ(mainWindow.powerNumber.text(), x == 0 ? "0" : "-27");
    EXPECT_EQ(mainWindow.powerCopy.value(), 251);
    EXPECT_DOUBLE_EQ(mainWindow.powerFill.width(), 2835);
    EXPECT_DOUBLE_EQ(mainWindow.powerNumber.left(), left);
  }
}

TEST_F(PlayerStatusTest, FallingEnergyPullsThePowerDownOnlyBelowIt) {
  struct Case {
    double x;  // where the power was set on the bar
    int power;
    int powerAfter;  // at energy 400
    const char* number;
    double fill;
  };
  // Energy 400 puts the mark at 5655 * 400 / 500 = 4524. A power of 500 lies above it, so the fill
  // drops to 10 twips left of the mark, 4514, which reads as 399. A power of exactly 400 is not
  // above the energy and stays.
  const Case cases[] = {{5655, 500, 399, "399", 4514}, {4524, 400, 400, "400", 4524}};
  for (const Case& c : cases) {
    // Energy goes back up before the release; otherwise the 400 left by the case before would
    // still be in force.
    world.Energy = 2000;
    refresh();
    release(c.x);
    ASSERT_EQ(mainWindow.powerCopy.value(), c.power);
    world.Energy = 400;
    refresh();
    EXPECT_DOUBLE_EQ(mainWindow.energyMark.left(), 4524);
    EXPECT_EQ(mainWindow.powerCopy.value(), c.powerAfter) << c.power;
    EXPECT_EQ(mainWindow.powerNumber.text(), c.number) << c.power;
    EXPECT_DOUBLE_EQ(mainWindow.powerFill.width(), c.fill) << c.power;
  }
}

TEST_F(PlayerStatusTest, TheStatusRefreshRunsEveryOneAndAHalfSeconds) {
  // The other stopped timers stay stopped, so no regeneration alters the 1234 before it is shown.
  mainWindow.statusRefreshTimer.start();
  world.Energy = 1234;
  sim.runFor(1500);
  EXPECT_EQ(mainWindow.energyNumber.text(), "1234");
}

TEST_F(PlayerStatusTest, PauseHoldsEveryRunningTimerUntilOk) {
  ASSERT_NO_FATAL_FAILURE(runEveryTimerWithAShooterInView());
  // Gives the pause sound a length of two seconds, so that simulated time also passes before the
  // box opens.
  sim.soundSeconds[platform::Sound::kPause] = 2;
  const World before = world;
  bool heldDuringTheBox = false;
  sim.whileMessageBoxOpen = [&] {
    // Set inside the callback, so the later check also fails when no box opened at all.
    heldDuringTheBox = true;
    for (const platform::Timer* timer : running) heldDuringTheBox &= !sim.isScheduled(*timer);
    sim.runFor(10000);  // the player takes their time
  };
  mainWindow.pauseButton.click();
  EXPECT_TRUE(heldDuringTheBox);
  // Nothing moved, no shot was fired, no tick came during the sound or the box.
  EXPECT_EQ(world.ShipX, before.ShipX);
  EXPECT_EQ(world.Energy, before.Energy);
  EXPECT_EQ(world.ShipAimX[3], 0);
  for (const platform::Timer* timer : running) {
    ASSERT_TRUE(sim.isScheduled(*timer)) << timer->name();
    // Each timer starts again with a whole interval, not with what was left of it when Pause was
    // pressed.
    EXPECT_DOUBLE_EQ(*sim.nextTickMs(*timer), sim.nowMs() + timer->interval()) << timer->name();
  }
  EXPECT_FALSE(sim.isScheduled(mainWindow.hitAnimationTimer)) << "a stopped timer stays stopped";
}

TEST_F(PlayerStatusTest, TheClosingMessageHoldsEveryRunningTimer) {
  ASSERT_NO_FATAL_FAILURE(runEveryTimerWithAShooterInView());
  int ticks = 0;
  for (platform::Timer* timer : running) {
    // The capture copies the old handler before the assignment replaces it, so each tick is
    // counted and still does its usual work.
    timer->onTick = [&ticks, tick = timer->onTick] {
      ++ticks;
      tick();
    };
  }
  // Starts at -1, so that the 0 expected below can come only from a box that really opened.
  int ticksWhileOpen = -1;
  bool heldDuringTheBox = false;
  sim.whileMessageBoxOpen = [&] {
    heldDuringTheBox = true;
    for (const platform::Timer* timer : running) heldDuringTheBox &= !sim.isScheduled(*timer);
    // Ticks from the explosion sequence before the box are allowed, so the count starts here.
    const int atOpen = ticks;
    sim.runFor(10000);  // the player takes their time
    ticksWhileOpen = ticks - atOpen;
  };
  world.Energy = -1;
  EXPECT_THROW(refresh(), ProgramEnded);
  ASSERT_EQ(sim.messages().size(), 1u);
  EXPECT_EQ(sim.messages()[0].text, "You have destroyed the Enterprise!");
  EXPECT_TRUE(heldDuringTheBox);
  EXPECT_EQ(ticksWhileOpen, 0);
}

}  // namespace
}  // namespace core
