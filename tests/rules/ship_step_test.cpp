// The other ships: the ship step, the hostile reaction and ceasing fire.
#include <cmath>
#include <string>

#include "core/hostile_ships.h"
#include "core/ship_step.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;

// Runs the ship rules one call at a time: a test writes World fields directly, calls
// game.ships.step() or game.view.ZRedraw(), then checks the world, sprites, timers and readouts.
// With the three main timers stopped and the ships parked far off, a test changes just what it
// sets up, apart from the random speed changes and turns a step may draw.
class ShipStepTest : public StartedGame {
 protected:
  ShipStepTest() {
    // The rules run by hand here, not by the clock.
    for (platform::Timer* timer :
         {&mainWindow.regenerationTimer, &mainWindow.shipStepTimer, &mainWindow.statusRefreshTimer})
      timer->stop();
    sendShipsAway();
  }
  // Far from the player: no ship is in view, so no reaction draws from the generator.
  void sendShipsAway() {
    // Ship arrays are used from 1, so the ships stand at x = 401000, 402000 and so on, 1000 apart.
    for (int i = 1; i <= world.ShipCount; ++i) {
      world.ShipX[i] = 400000 + 1000.0 * i;
      world.ShipY[i] = 0;
    }
  }
  // Puts ship i in view at an offset from the player and refreshes the view.
  void bringIntoView(int i, double dx = 1000, double dy = 0) {
    // Only the position is written here. The reaction comes with the caller's next ZRedraw() or
    // step(), so speed, race and alert can still be set up in between.
    world.ShipX[i] = world.PlayerX + dx;
    world.ShipY[i] = world.PlayerY + dy;
  }
  platform::Color alertColour() const { return mainWindow.alertFrame.borderColor(); }
};

TEST_F(ShipStepTest, DrawsInOrderForEveryShipNotSkippedAndMovesAlong) {
  const double seed = 1234.5;
  // Two generators with one seed give the same sequence, so replaying the expected draws beside
  // the real step exposes a missing, extra or reordered draw as a mismatch.
  game.Rnd.reseed(seed);
  platform::Random replay;
  replay.reseed(seed);
  world.ShipDestroyed[2] = true;  // skipped: draws nothing
  world.ShipDamage[3] = 2500;     // destroyed in this step: still draws, does not turn
  for (int step = 0; step < 40; ++step) {
    // The copy is taken afresh before each step, so it holds the damage and energy the step will
    // judge, and ship 3 is skipped here from the second step on.
    World expected = world;
    for (int i = 1; i <= world.ShipCount; ++i) {
      if (expected.ShipDestroyed[i]) continue;
      const bool destroyedNow = expected.ShipDamage[i] > 2000 || expected.ShipEnergy[i] < 0;
      // The floor is 1 only for draws from 0.02 up to 0.04, one in fifty. The speed draw follows
      // only on a hit, so a ship uses three or four draws per step.
      if (std::floor(50 * replay.next()) == 1) {
        expected.ShipSpeed[i] = static_cast<std::int16_t>(std::floor(300 * replay.next()));
      }
      int heading = expected.ShipHeading[i];
      // The draw stands before the destroyedNow test on purpose: with the operands swapped, &&
      // would skip the draw for a ship being destroyed and shift the sequence for those after it.
      if (std::floor(50 * replay.next()) == 1 && !destroyedNow) heading = (heading + 1) % 8;
      // Adding 7 modulo 8 turns one step back without going negative: heading 0 becomes 7.
      if (std::floor(50 * replay.next()) == 1 && !destroyedNow) heading = (heading + 7) % 8;
      expected.ShipHeading[i] = static_cast<std::int16_t>(heading);
    }
    game.ships.step();
    for (int i = 1; i <= world.ShipCount; ++i) {
      ASSERT_EQ(world.ShipHeading[i], expected.ShipHeading[i]) << "ship " << i << " step " << step;
      // Below 500 energy the step makes a ship crawl at 10, which the replay does not model, so
      // speed is compared only from 500 up.
      if (world.ShipEnergy[i] >= 500) {
        ASSERT_EQ(world.ShipSpeed[i], expected.ShipSpeed[i]) << "ship " << i << " step " << step;
      }
    }
  }
  // The generator is where the replay is: no draw more, none less.
  EXPECT_EQ(game.Rnd.next(), replay.next());
}

TEST_F(ShipStepTest, ADestroyedShipExplodesMovesOnceMoreAndThenStays) {
  world.ShipRace[3] = kKlingons;
  world.ShipDamage[3] = 2001;
  world.ShipSpeed[3] = 40;
  world.ShipHeading[3] = 4;
  // Makes ship 3 the one the Sensors window reports, so its readouts can be checked after the
  // step.
  world.SensorTarget = 3;
  const double y = world.ShipY[3];
  game.ships.step();
  EXPECT_TRUE(world.ShipDestroyed[3]);
  EXPECT_EQ(mainWindow.shipSprites(3).picture(), mainWindow.explosionPictures.picture(0));
  ASSERT_TRUE(mainWindow.explosionTimers.exists(3));
  EXPECT_TRUE(sim.isScheduled(mainWindow.explosionTimers(3)));
  EXPECT_EQ(mainWindow.explosionTimers(3).interval(), 250);
  EXPECT_EQ(world.RaceState[kKlingons], Attitude::kAtWar);
  EXPECT_EQ(sensorsWindow.energyReadout.text(), "0");
  EXPECT_EQ(sensorsWindow.damageReadout.text(), "2000");
  // It recovered and moved down once more, and never turned.
  EXPECT_EQ(world.ShipDamage[3], 2000);
  // Heading 4 is 180 degrees, so the cosine is about -1 and y grows by 40. The short value of pi
  // is needed: from y = 0, a more exact one differs by about 1e-10, more than EXPECT_DOUBLE_EQ
  // allows.
  EXPECT_DOUBLE_EQ(world.ShipY[3], y - 40 * std::cos(4 * 45 * 3.14159 / 180));
  const World after = world;
  for (int step = 0; step < 20; ++step) game.ships.step();
  EXPECT_EQ(world.ShipX[3], after.ShipX[3]);
  EXPECT_EQ(world.ShipY[3], after.ShipY[3]);
  EXPECT_EQ(world.ShipHeading[3], 4);
  EXPECT_EQ(world.ShipEnergy[3], after.ShipEnergy[3]);
  EXPECT_TRUE(world.ShipDestroyed[3]);
}

TEST_F(ShipStepTest, DestroysAboveTwoThousandDamageOrBelowZeroEnergy) {
  struct Case {
    int damage;
    int energy;
    bool destroyed;
  };
  // Both limits are strict: 2000 damage and 0 energy are the last values a ship survives.
  const Case cases[] = {{2000, 1000, false}, {2001, 1000, true}, {0, 0, false}, {0, -1, true}};
  int ship = 0;
  for (const Case& c : cases) {
    // Each case takes a new ship, because a destroyed one is skipped by later steps and keeps its
    // flag.
    ++ship;
    world.ShipDamage[ship] = static_cast<std::int16_t>(c.damage);
    world.ShipEnergy[ship] = static_cast<std::int16_t>(c.energy);
    game.ships.step();
    EXPECT_EQ(world.ShipDestroyed[ship], c.destroyed) << c.damage << " " << c.energy;
  }
}

TEST_F(ShipStepTest, RecoveryByRace) {
  struct Case {
    int race;
    int energyGain;
    int repair;
  };
  // Race 7 has no recovery rule and gains nothing. Speed 0 in the loop keeps movement from using
  // up part of the gain being measured.
  const Case cases[] = {{0, 2, 1}, {1, 2, 3}, {2, 3, 1}, {3, 5, 4}, {4, 4, 3}, {7, 0, 0}};
  for (const Case& c : cases) {
    world.ShipRace[5] = c.race;
    world.ShipSpeed[5] = 0;
    world.ShipEnergy[5] = 800;
    world.ShipDamage[5] = 100;
    game.ships.step();
    EXPECT_EQ(world.ShipEnergy[5], 800 + c.energyGain) << c.race;
    EXPECT_EQ(world.ShipDamage[5], 100 - c.repair) << c.race;
  }
  world.ShipRace[5] = kRomulans;
  world.ShipDamage[5] = 2;
  game.ships.step();
  EXPECT_EQ(world.ShipDamage[5], 0) << "repair stops at 0";
}

TEST_F(ShipStepTest, MovementCostRoundsHalfToEven) {
  struct Case {
    int speed;
    int energy;  // before the step; race 0 gains 2 first
    int after;
  };
  // The cost is speed / 100, and the remaining energy is rounded, not the cost. Speed 50 from 1001
  // gives 1003 - 0.5 = 1002.5, which goes to the even 1002; rounding the cost to 0 first would
  // leave 1003.
  const Case cases[] = {
      {49, 1000, 1002},  {50, 1000, 1002},  {50, 1001, 1002},
      {150, 1000, 1000}, {250, 1001, 1000}, {299, 1000, 999},
  };
  for (const Case& c : cases) {
    world.ShipRace[6] = kFerengi;
    world.ShipSpeed[6] = static_cast<std::int16_t>(c.speed);
    world.ShipEnergy[6] = static_cast<std::int16_t>(c.energy);
    game.ships.step();
    EXPECT_EQ(world.ShipEnergy[6], c.after) << c.speed << " " << c.energy;
  }
}

TEST_F(ShipStepTest, LowEnergyShipsCrawl) {
  world.ShipEnergy[7] = 400;
  world.ShipSpeed[7] = 200;
  world.ShipHeading[7] = 2;
  const double x = world.ShipX[7];
  game.ships.step();
  // Unless the one-in-fifty speed change hit in this very step.
  if (world.ShipSpeed[7] == 10) {
    // Heading 2 is 90 degrees, so the whole speed goes into x. Near x = 407000 doubles lie about
    // 6e-11 apart, hence a tolerance instead of an exact match.
    EXPECT_NEAR(world.ShipX[7] - x, 10, 1e-9);
  }
  int crawling = 0;
  for (int step = 0; step < 50; ++step) {
    game.ships.step();
    if (world.ShipSpeed[7] == 10) ++crawling;
  }
  EXPECT_GE(crawling, 45);
}

TEST_F(ShipStepTest, AShipCrawlsOnlyBelowFiveHundredEnergy) {
  struct Case {
    int energy;  // before the step; race 0 gains 2 first
    int after;   // crawling at 10 costs nothing, speed 200 costs 2
  };
  // The limit is tested after recovery: 497 becomes 499 and crawls, while 498 becomes 500, keeps
  // speed 200 and pays 2.
  const Case cases[] = {{497, 499}, {498, 498}};
  for (const Case& c : cases) {
    world.ShipRace[7] = kFerengi;
    // Set again for each case, since the crawl overwrites the ship's speed.
    world.ShipSpeed[7] = 200;
    world.ShipEnergy[7] = static_cast<std::int16_t>(c.energy);
    game.ships.step();
    EXPECT_EQ(world.ShipEnergy[7], c.after) << c.energy;
  }
}

TEST_F(ShipStepTest, ARandomTurnShowsTheNewHeadingOnTheSpriteAndOnlyTheFollowedShipInTheSensors) {
  const char* const pictureSets[] = {"FS", "Cardi", "kling", "Romu", "EP"};
  for (int i = 1; i <= world.ShipCount; ++i) world.ShipRace[i] = i % 5;
  const int followed = 9;
  mainWindow.shipSprites(followed).onClick();
  int turns[5] = {};
  int followedTurns = 0;
  for (int step = 0; step < 300; ++step) {
    // A copy, not a reference, or the headings would change along with the step and no turn would
    // be seen.
    const auto headings = world.ShipHeading;
    game.ships.step();
    for (int i = 1; i <= world.ShipCount; ++i) {
      if (world.ShipHeading[i] == headings[i]) continue;
      const int race = world.ShipRace[i];
      ++turns[race];
      if (i == followed) ++followedTurns;
      // The picture key is the race's prefix plus the heading, so race 2 at heading 5 shows
      // "kling5".
      EXPECT_EQ(mainWindow.shipSprites(i).picture().key,
                pictureSets[race] + std::to_string(world.ShipHeading[i]))
          << "ship " << i << " step " << step;
    }
    // Every other ship's turns leave the Sensors window alone.
    ASSERT_EQ(sensorsWindow.objectPicture.picture(), mainWindow.shipSprites(followed).picture())
        << "step " << step;
  }
  // The checks above run only when a ship turns, so these counts prove that they ran for each race
  // and for the followed ship.
  for (int race = 0; race < 5; ++race) EXPECT_GT(turns[race], 0) << "race " << race;
  EXPECT_GT(followedTurns, 0);
}

TEST_F(ShipStepTest, EnergyStopsAtTheSixteenBitLimit) {
  world.ShipRace[9] = kRomulans;
  world.ShipSpeed[9] = 0;
  // The gain of 5 would make 32770. Wrapped to sixteen bits that is -32766, and energy below zero
  // destroys a ship.
  world.ShipEnergy[9] = 32765;
  game.ships.step();
  EXPECT_EQ(world.ShipEnergy[9], 32767);
  game.ships.step();
  EXPECT_EQ(world.ShipEnergy[9], 32767);
  world.ShipEnergy[9] = 32000;
  game.ships.step();
  EXPECT_EQ(world.ShipEnergy[9], 32005) << "smaller values stay exact";
}

TEST(Jitter, ChangesTheCourseByAtMostTwoWithBothWraps) {
  struct Case {
    int heading;
    double r;
    int after;
  };
  // The results fit heading - 1 + 3r, rounded half to even, with anything above 7 becoming 0 and
  // anything below 0 becoming 7. For 7 and 0.9 that is 8.7, rounded to 9 and set to 0, where
  // modulo 8 would give 1.
  const Case cases[] = {
      {7, 0.9, 0},   // +2 from 7 is 0, not 1
      {0, 0.1, 7},   // -1 from 0
      {3, 0.5, 4},   // 3.5 rounds to 4
      {2, 0.5, 2},   // 2.5 rounds to 2
      {6, 0.99, 0},  // 7.97 rounds to 8
      {7, 0.5, 0},   // 7.5 rounds to 8
      {4, 0.0, 3},  {4, 0.4, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(jitteredHeading(c.heading, c.r), c.after) << c.heading;
}

TEST_F(ShipStepTest, AShipOfARaceAtWarSlowsDownInViewToTwenty) {
  world.ShipRace[4] = kRomulans;
  world.ShipSpeed[4] = 100;
  bringIntoView(4);
  for (int expected : {90, 80, 70, 60, 50, 40, 30, 20, 20, 20}) {
    game.view.ZRedraw();
    EXPECT_EQ(world.ShipSpeed[4], expected);
  }
}

TEST_F(ShipStepTest, TheHostileReactionSlowsOnlyAboveTwentyFive) {
  struct Case {
    int speed;
    int after;
  };
  // The limit decides whether to slow, not where to stop: 26 loses the full 10 and ends at 16,
  // while 25 is left alone.
  const Case cases[] = {{26, 16}, {25, 25}, {21, 21}};
  world.ShipRace[4] = kRomulans;
  bringIntoView(4);
  for (const Case& c : cases) {
    world.ShipSpeed[4] = static_cast<std::int16_t>(c.speed);
    game.view.ZRedraw();
    EXPECT_EQ(world.ShipSpeed[4], c.after) << c.speed;
  }
}

TEST_F(ShipStepTest, OpeningFireTurnsTheAlertRedAndSetsTheIntervalByRace) {
  struct Case {
    int race;
    int interval;
  };
  const Case cases[] = {{0, 500}, {1, 350}, {2, 200}, {3, 200}, {4, 1000}};
  int ship = 20;
  for (const Case& c : cases) {
    ++ship;
    world.ShipRace[ship] = c.race;
    world.RaceState[c.race] = Attitude::kAtWar;
    // Ships 21 to 25 stand 500 to 2500 from the player, within view and apart from each other.
    bringIntoView(ship, 500.0 * (ship - 20), 0);
    // Sets the alert to green, so a red frame afterwards can only come from this ship opening
    // fire.
    mainWindow.clickAlert(2);
    game.view.ZRedraw();
    ASSERT_TRUE(mainWindow.fireTimers.exists(ship)) << c.race;
    EXPECT_TRUE(world.ShipFiring[ship]);
    EXPECT_EQ(mainWindow.fireTimers(ship).interval(), c.interval) << c.race;
    EXPECT_DOUBLE_EQ(*sim.nextTickMs(mainWindow.fireTimers(ship)), sim.nowMs() + c.interval);
    EXPECT_EQ(alertColour(), platform::colors::kRed) << c.race;
    // Already firing: a later refresh leaves the alert alone.
    mainWindow.clickAlert(2);
    game.view.ZRedraw();
    EXPECT_EQ(alertColour(), platform::colors::kGreen) << c.race;
  }
}

// A race at war needs no crosshair to fire; a provoked one does, so the first refresh must leave
// the ship silent.
TEST_F(ShipStepTest, AProvokedRaceFiresOnlyWhileThePhaserCrosshairIsShown) {
  world.ShipRace[12] = kCardassians;
  world.RaceState[kCardassians] = Attitude::kProvoked;
  bringIntoView(12);
  game.view.ZRedraw();
  EXPECT_FALSE(world.ShipFiring[12]);
  mainWindow.phaserCrosshair.setVisible(true);
  game.view.ZRedraw();
  EXPECT_TRUE(world.ShipFiring[12]);
}

// Only the phaser crosshair counts as aiming at the ships in view; the torpedo's does not.
TEST_F(ShipStepTest, OnlyThePhaserCrosshairSlowsAndProvokesTheShipsInView) {
  struct Case {
    int modifier;
    int speed;
    bool firing;
  };
  const Case cases[] = {{modifiers::kShift, 100, false}, {modifiers::kCtrl, 90, true}};
  // A new ship for each case keeps the speed and firing state of the previous one out of the
  // result.
  int ship = 11;
  for (const Case& c : cases) {
    ++ship;
    world.ShipRace[ship] = kCardassians;
    world.RaceState[kCardassians] = Attitude::kProvoked;
    world.ShipSpeed[ship] = 100;
    bringIntoView(ship);
    platform::deliverKeyDown(mainWindow, keys::kRight, c.modifier);
    game.view.ZRedraw();
    EXPECT_EQ(world.ShipSpeed[ship], c.speed) << c.modifier;
    EXPECT_EQ(world.ShipFiring[ship], c.firing) << c.modifier;
  }
}

// Slowing and firing have separate conditions: the crosshair is enough to slow a neutral ship from
// 100 to 90, but not to make it fire.
TEST_F(ShipStepTest, ANeutralRaceJittersUnderTheCrosshairButNeverFires) {
  world.ShipRace[12] = kCardassians;
  world.ShipSpeed[12] = 100;
  bringIntoView(12);
  mainWindow.phaserCrosshair.setVisible(true);
  game.view.ZRedraw();
  EXPECT_EQ(world.ShipSpeed[12], 90);
  EXPECT_FALSE(world.ShipFiring[12]);
  EXPECT_FALSE(mainWindow.fireTimers.exists(12));
}

TEST_F(ShipStepTest, ADestroyedShipInViewStillOpensFire) {
  world.ShipRace[14] = kKlingons;
  world.ShipDamage[14] = 2500;
  bringIntoView(14);
  mainWindow.clickAlert(2);
  // No ZRedraw() is called here, so the step itself must set off the reaction, even as it destroys
  // the ship.
  game.ships.step();
  EXPECT_TRUE(world.ShipDestroyed[14]);
  EXPECT_TRUE(world.ShipFiring[14]);
  EXPECT_EQ(alertColour(), platform::colors::kRed);
}

TEST_F(ShipStepTest, LeavingTheViewCeasesFireAndComingBackOpensItAgain) {
  world.ShipRace[15] = kRomulans;
  bringIntoView(15);
  game.view.ZRedraw();
  ASSERT_TRUE(mainWindow.fireTimers.exists(15));
  // The view reaches 3400 inclusive: 3401 is just outside, and 3400 further down is back in.
  world.ShipX[15] = world.PlayerX + 3401;
  game.view.ZRedraw();
  EXPECT_FALSE(world.ShipFiring[15]);
  // Ceasing fire removes the timer element rather than just stopping it, so its existence tells
  // whether the ship is firing.
  EXPECT_FALSE(mainWindow.fireTimers.exists(15));
  mainWindow.clickAlert(2);
  world.ShipX[15] = world.PlayerX + 3400;
  game.view.ZRedraw();
  EXPECT_TRUE(mainWindow.fireTimers.exists(15));
  EXPECT_EQ(alertColour(), platform::colors::kRed);
}

TEST_F(ShipStepTest, AFireTimerTicksFromWhicheverRuleCreatedIt) {
  // Created by the hostile reaction, it runs its ship's fire: the first tick aims.
  world.ShipRace[16] = kRomulans;
  world.ShipEnergy[16] = 1000;
  bringIntoView(16);
  game.view.ZRedraw();
  // 200 ms is this race's fire interval, so the run ends exactly on the first tick, which is
  // included.
  sim.runFor(200);
  EXPECT_NE(world.ShipAimX[16], 0);
  EXPECT_EQ(world.ShipSpeed[16], 10);
}

}  // namespace
}  // namespace core
