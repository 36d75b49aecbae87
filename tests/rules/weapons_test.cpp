// Weapons and explosions: the crosshairs, the phaser shot, torpedo launches, the hit
// animation, the other ships' fire and exploding ships.
#include <random>

#include "numbers/numbers.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;
using platform::colors::kBlack;
using platform::colors::kRed;

// Drives the weapon rules from outside: tests deliver key and mouse events to the main window,
// then read the outcome from the world's arrays, the window's controls and the simulated platform.
// A phaser shot takes three steps in order: set the power, press Ctrl and steer with the arrows,
// then release Ctrl, which fires at the crosshair. A torpedo goes the same way with Shift. Time
// stands still unless a test runs the simulated clock, so consecutive actions share one moment of
// any animation. EnemyFire and the explosion tests act on ships directly instead of through keys.
class WeaponsTest : public StartedGame {
 protected:
  WeaponsTest() {
    // The rules run by hand here, not by the clock.
    for (platform::Timer* timer :
         {&mainWindow.regenerationTimer, &mainWindow.shipStepTimer, &mainWindow.statusRefreshTimer})
      timer->stop();
    // Every ship starts far outside the view, so a test meets only the ships it brings in with
    // placeShip.
    for (int i = 1; i <= world.ShipCount; ++i) world.ShipX[i] = 400000 + 1000.0 * i;
    keyDown(keys::kUp + 100);  // any key: the player's sprite takes its picture
    world.Energy = 2000;
    game.status.statusRefresh();
  }
  void keyDown(int code, int shift = 0) { platform::deliverKeyDown(mainWindow, code, shift); }
  void keyUp(int code, int shift = 0) { platform::deliverKeyUp(mainWindow, code, shift); }
  // A power becomes a click position on the frame, where 5655 stands for 500, so 100 is a click at
  // 1131. The energy goes back to 2000 on the way, so a test that wants another energy has to
  // assign it after this call.
  void setPower(int power) {
    world.Energy = 2000;
    game.status.statusRefresh();
    mainWindow.powerFrame.onMouseUp(1, 0, 5655.0 * power / 500, 0);
    // A failed ASSERT leaves only this helper; the calling test goes on with the wrong power.
    ASSERT_EQ(game.status.phaserPower(), power);
  }
  // Ship i, of a race, with its sprite's top-left at an offset from the player's sprite.
  void placeShip(int i, int race, double dx, double dy) {
    // The race is written before the redraw because ZRedraw can already act on it: a ship of a
    // race at war starts firing as soon as it is placed.
    world.ShipRace[i] = race;
    mainWindow.shipSprites(i).setPicture(ShipPicture(mainWindow.shipPictureSets, race, 0));
    world.ShipX[i] = world.PlayerX + dx;
    world.ShipY[i] = world.PlayerY + dy;
    game.view.ZRedraw();
  }
  // Shows the phaser crosshair at the player's sprite and moves it right by steps of 200.
  void aimPhaser(int rightSteps) {
    // The first press puts a hidden crosshair on the player's sprite, so three steps leave it 600
    // to the right, which is where the tests place their target.
    keyDown(keys::kControl, modifiers::kCtrl);
    for (int k = 0; k < rightSteps; ++k) keyDown(keys::kRight, modifiers::kCtrl);
  }
  // The shift state is 0 because Ctrl is no longer held once its own release is reported. That is
  // what tells this event apart from an arrow released during aiming.
  void releaseCtrl() { keyUp(keys::kControl, 0); }
  bool alertIsRed() const { return mainWindow.alertFrame.borderColor() == kRed; }
};

// An arrow pressed with a modifier while the crosshair is hidden both shows it and moves it one
// step, so the first Left ends at -200, not at 0. Two modifiers together, or Alt, do nothing.
TEST_F(WeaponsTest, SteeringByModifier) {
  struct Case {
    int code;
    int shift;
    bool phaser;   // Target shown afterwards
    bool torpedo;  // TTarget shown afterwards
    double dx;     // where the shown crosshair stands, from the player's sprite
    double dy;
  };
  const Case cases[] = {
      {keys::kControl, modifiers::kCtrl, true, false, 0, 0},
      {keys::kLeft, modifiers::kCtrl, true, false, -200, 0},
      {keys::kUp, modifiers::kCtrl, true, false, 0, -200},
      {keys::kRight, modifiers::kCtrl, true, false, 200, 0},
      {keys::kDown, modifiers::kCtrl, true, false, 0, 200},
      {keys::kShift, modifiers::kShift, false, true, 0, 0},
      {keys::kDown, modifiers::kShift, false, true, 0, 200},
      {keys::kLeft, modifiers::kCtrl | modifiers::kShift, false, false, 0, 0},
      {keys::kLeft, modifiers::kAlt, false, false, 0, 0},
      {keys::kLeft, modifiers::kCtrl | modifiers::kAlt, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    // Each row starts with both crosshairs hidden and the alert off red, otherwise the place and
    // colour left by the row before would decide the result.
    mainWindow.phaserCrosshair.setVisible(false);
    mainWindow.torpedoCrosshair.setVisible(false);
    mainWindow.clickAlert(2);
    keyDown(c.code, c.shift);
    EXPECT_EQ(mainWindow.phaserCrosshair.visible(), c.phaser) << c.code << "+" << c.shift;
    EXPECT_EQ(mainWindow.torpedoCrosshair.visible(), c.torpedo) << c.code << "+" << c.shift;
    EXPECT_EQ(alertIsRed(), c.phaser || c.torpedo) << c.code << "+" << c.shift;
    // For rows that show no crosshair this falls back to the phaser's, but its position is then
    // not read.
    const platform::Label& shown =
        c.torpedo ? mainWindow.torpedoCrosshair : mainWindow.phaserCrosshair;
    if (c.phaser || c.torpedo) {
      EXPECT_DOUBLE_EQ(shown.left(), mainWindow.playerSprite.left() + c.dx);
      EXPECT_DOUBLE_EQ(shown.top(), mainWindow.playerSprite.top() + c.dy);
    }
  }
}

// Twenty steps of 200 make 4000. A second Ctrl press on a crosshair already shown must not bring
// it back to the player, as key repeat while Ctrl is held would otherwise undo the aiming.
TEST_F(WeaponsTest, ACrosshairShownKeepsItsPlaceAndLeavesTheView) {
  aimPhaser(20);
  EXPECT_DOUBLE_EQ(mainWindow.phaserCrosshair.left(), mainWindow.playerSprite.left() + 4000);
  keyDown(keys::kControl, modifiers::kCtrl);
  EXPECT_DOUBLE_EQ(mainWindow.phaserCrosshair.left(), mainWindow.playerSprite.left() + 4000);
}

TEST_F(WeaponsTest, ReleasingAnArrowWhileCtrlIsHeldDoesNotFire) {
  aimPhaser(1);
  keyUp(keys::kRight, modifiers::kCtrl);
  EXPECT_TRUE(mainWindow.phaserCrosshair.visible());
  EXPECT_DOUBLE_EQ(world.Energy, 2000);
}

// The limit applies to what remains after the cost. With power 500, an energy of 549 would leave
// 49 and the shot is refused at no cost; 550 leaves exactly 50 and the shot goes. The crosshair
// disappears either way.
TEST_F(WeaponsTest, TheShotNeedsFiftyEnergyLeft) {
  struct Case {
    double energy;
    bool fired;
    double after;
  };
  const Case cases[] = {{549, false, 549}, {550, true, 50}};
  for (const Case& c : cases) {
    setPower(500);
    // Assigned after setPower, which has just put the energy back to 2000.
    world.Energy = c.energy;
    std::vector<int> blocks;
    platform::Color midBeam = kBlack;
    // The beam exists only while the shot blocks, so its colour has to be sampled from inside the
    // block, halfway between the centres of the player's sprite and the crosshair. A refused shot
    // does not block, which leaves midBeam at its initial black and the list empty.
    sim.whileBlocked = [&](int ms) {
      blocks.push_back(ms);
      midBeam = mainWindow.view.colorAt(
          (mainWindow.playerSprite.left() + mainWindow.playerSprite.width() / 2 +
           mainWindow.phaserCrosshair.left() + mainWindow.phaserCrosshair.width() / 2) /
              2,
          (mainWindow.playerSprite.top() + mainWindow.playerSprite.height() / 2 +
           mainWindow.phaserCrosshair.top() + mainWindow.phaserCrosshair.height() / 2) /
              2);
    };
    aimPhaser(6);
    releaseCtrl();
    // The callback holds references to this iteration's locals, so it is removed before they go
    // out of scope.
    sim.whileBlocked = nullptr;
    EXPECT_FALSE(mainWindow.phaserCrosshair.visible()) << c.energy;
    EXPECT_DOUBLE_EQ(world.Energy, c.after) << c.energy;
    EXPECT_EQ(blocks, c.fired ? std::vector<int>{100} : std::vector<int>{}) << c.energy;
    EXPECT_EQ(midBeam, c.fired ? kRed : kBlack) << "the beam is seen during its block";
  }
  // Erased in black afterwards.
  EXPECT_EQ(mainWindow.view.colorAt(
                mainWindow.playerSprite.left() + mainWindow.playerSprite.width() / 2 + 300,
                mainWindow.playerSprite.top() + mainWindow.playerSprite.height() / 2),
            kBlack);
}

// A hit does three times the power in damage, here 300 for 100, while the shot costs the power
// itself, 2000 to 1900.
TEST_F(WeaponsTest, AHitDamagesProvokesAndMakesTheShipFireBack) {
  setPower(100);
  placeShip(10, kCardassians, 600, 0);
  mainWindow.clickAlert(2);
  aimPhaser(3);
  // Aiming has turned the alert red. Resetting it between aiming and firing lets the later check
  // show that the hit alone leaves it as it was.
  mainWindow.clickAlert(2);
  releaseCtrl();
  EXPECT_EQ(world.ShipDamage[10], 300);
  EXPECT_EQ(world.RaceState[kCardassians], Attitude::kProvoked);
  ASSERT_TRUE(mainWindow.fireTimers.exists(10));
  EXPECT_EQ(mainWindow.fireTimers(10).interval(), 1000) << "whatever the race";
  EXPECT_TRUE(world.ShipFiring[10]);
  EXPECT_FALSE(alertIsRed()) << "a hit does not touch the alert";
  ASSERT_TRUE(mainWindow.hitSprites.exists(1));
  const platform::Image& hit = mainWindow.hitSprites(1);
  EXPECT_TRUE(hit.visible());
  EXPECT_EQ(hit.picture(), mainWindow.hitPictures.picture(0));
  // The crosshair is hidden by now but keeps its position, so it still tells where the shot
  // landed. The hit sprite's top-left corner, not its centre, goes to the crosshair's centre.
  EXPECT_DOUBLE_EQ(hit.left(),
                   mainWindow.phaserCrosshair.left() + mainWindow.phaserCrosshair.width() / 2);
  EXPECT_DOUBLE_EQ(hit.top(),
                   mainWindow.phaserCrosshair.top() + mainWindow.phaserCrosshair.height() / 2);
  EXPECT_TRUE(world.HitAnimActive);
  EXPECT_DOUBLE_EQ(world.Energy, 1900);
}

// The clock does not run after the shot, so the readouts must change within the shot itself:
// damage 40 + 300 = 340, with the ship's energy untouched at 900.
TEST_F(WeaponsTest, AHitOnTheFollowedShipMovesItsSensorsReadoutsInTheSameShot) {
  setPower(100);
  placeShip(10, kCardassians, 600, 0);
  world.ShipEnergy[10] = 900;
  world.ShipDamage[10] = 40;
  mainWindow.shipSprites(10).onClick();
  aimPhaser(3);
  releaseCtrl();
  EXPECT_EQ(sensorsWindow.energyReadout.text(), "900");
  EXPECT_EQ(sensorsWindow.damageReadout.text(), "340");
}

// Without setPower the phaser is at power 0. Such a shot still counts as a hit, so provoking must
// not depend on the damage done.
TEST_F(WeaponsTest, AShotOfPowerZeroCostsNothingDoesNoDamageAndStillProvokes) {
  placeShip(10, kKlingons, 600, 0);
  aimPhaser(3);
  releaseCtrl();
  EXPECT_DOUBLE_EQ(world.Energy, 2000);
  EXPECT_EQ(world.ShipDamage[10], 0);
  EXPECT_EQ(world.RaceState[kKlingons], Attitude::kProvoked);
  EXPECT_TRUE(mainWindow.fireTimers.exists(10));
}

TEST_F(WeaponsTest, OfTwoShipsUnderOneShotOnlyTheLowerNumberIsProvoked) {
  setPower(100);
  // The higher number is placed first and exactly at the crosshair's offset, so neither the order
  // of placing nor closeness to the aim can explain why ship 10 is the one provoked.
  placeShip(11, kKlingons, 600, 0);
  placeShip(10, kCardassians, 700, 100);
  aimPhaser(3);
  releaseCtrl();
  EXPECT_EQ(world.ShipDamage[10], 300);
  EXPECT_EQ(world.ShipDamage[11], 300);
  EXPECT_EQ(world.RaceState[kCardassians], Attitude::kProvoked);
  EXPECT_EQ(world.RaceState[kKlingons], Attitude::kNeutral);
  EXPECT_TRUE(world.ShipFiring[10]);
  EXPECT_FALSE(world.ShipFiring[11]);
}

// The clock stands still between the two shots, so the first hit's animation is still active when
// the second lands. The second ship takes its 300 damage but is neither provoked nor made to fire.
TEST_F(WeaponsTest, WhileTheAnimationRunsAHitOnlyDamages) {
  setPower(100);
  placeShip(10, kCardassians, 600, 0);
  aimPhaser(3);
  releaseCtrl();
  placeShip(20, kKlingons, -900, 0);
  keyDown(keys::kControl, modifiers::kCtrl);
  // The crosshair was hidden by the first shot and starts again at the player, so five steps put
  // it at -1000, close to the ship at -900.
  for (int k = 0; k < 5; ++k) keyDown(keys::kLeft, modifiers::kCtrl);
  releaseCtrl();
  EXPECT_EQ(world.ShipDamage[20], 300);
  EXPECT_EQ(world.RaceState[kKlingons], Attitude::kNeutral);
  EXPECT_FALSE(world.ShipFiring[20]);
}

TEST_F(WeaponsTest, ARaceAtWarStaysAtWarAndAFiringShipKeepsItsTimer) {
  placeShip(15, kRomulans, 600, 0);
  ASSERT_TRUE(world.ShipFiring[15]);
  // The address is kept to prove that the hit leaves the same timer object in place. A replaced
  // timer, or one set to the 1000 of a newly provoked ship, would fail the checks below.
  const platform::Timer* timer = &mainWindow.fireTimers(15);
  aimPhaser(3);
  releaseCtrl();
  EXPECT_EQ(world.RaceState[kRomulans], Attitude::kAtWar);
  EXPECT_EQ(&mainWindow.fireTimers(15), timer);
  EXPECT_EQ(timer->interval(), 200);
}

TEST_F(WeaponsTest, AShotMissesDestroyedShipsAndShipsOutOfView) {
  setPower(100);
  placeShip(10, kCardassians, 600, 0);
  world.ShipDestroyed[10] = true;
  aimPhaser(3);
  releaseCtrl();
  EXPECT_EQ(world.ShipDamage[10], 0);
  // A hit on any ship would have started the animation, so the missing sprite also shows that none
  // of the far-off ships was struck.
  EXPECT_FALSE(mainWindow.hitSprites.exists(1));
}

TEST_F(WeaponsTest, TheHitAnimationShowsThreeFramesAndEnds) {
  placeShip(10, kCardassians, 600, 0);
  aimPhaser(3);
  releaseCtrl();
  // Read once the shot has returned, so the shot's own block is not counted in the frame times.
  // Frame 0 stands from the hit, frames 1 and 2 follow at 125 and 250 ms, and at 375 ms the
  // sprite, the flag and the timer's schedule all go together.
  const double hitAt = sim.nowMs();
  sim.runUntil(hitAt + 125);
  EXPECT_EQ(mainWindow.hitSprites(1).picture(), mainWindow.hitPictures.picture(1));
  sim.runUntil(hitAt + 250);
  EXPECT_EQ(mainWindow.hitSprites(1).picture(), mainWindow.hitPictures.picture(2));
  sim.runUntil(hitAt + 375);
  EXPECT_FALSE(mainWindow.hitSprites.exists(1));
  EXPECT_FALSE(world.HitAnimActive);
  EXPECT_FALSE(sim.isScheduled(mainWindow.hitAnimationTimer));
}

TEST_F(WeaponsTest, ARefusedShotLeavesTheTorpedoCrosshairShown) {
  setPower(500);
  // A shot of 500 would leave 20, below the 50 that must remain, so it is refused. The refusal
  // hides only the phaser's crosshair and does not launch a torpedo.
  world.Energy = 520;
  keyDown(keys::kShift, modifiers::kShift);
  aimPhaser(1);
  releaseCtrl();
  EXPECT_FALSE(mainWindow.phaserCrosshair.visible());
  EXPECT_TRUE(mainWindow.torpedoCrosshair.visible());
  EXPECT_EQ(world.TorpedoCount, 0);
}

TEST_F(WeaponsTest, ReleasingShiftLaunchesATorpedo) {
  // The halves pin down the rounding: -99.5 must become -100, which truncation would miss, and
  // 1234.5 must become 1234, which rounding halves away from zero would miss. The record takes the
  // player's position, not that of the crosshair moved up before the launch.
  world.PlayerX = 1234.5;
  world.PlayerY = -99.5;
  keyDown(keys::kShift, modifiers::kShift);
  keyDown(keys::kUp, modifiers::kShift);
  keyUp(keys::kUp, modifiers::kShift);  // an arrow released with Shift still held
  EXPECT_EQ(world.TorpedoCount, 0);
  keyUp(keys::kShift, 0);
  EXPECT_FALSE(mainWindow.torpedoCrosshair.visible());
  EXPECT_EQ(world.TorpedoCount, 1);
  ASSERT_TRUE(mainWindow.torpedoSprites.exists(1));
  EXPECT_FALSE(mainWindow.torpedoSprites(1).visible());
  EXPECT_EQ(world.TorpedoX[1], 1234);
  EXPECT_EQ(world.TorpedoY[1], -100);
}

// The count goes on to 102, but sprites stop at number 100, so code that loops up to TorpedoCount
// must not assume a sprite for each number. Positions are held at the ends of the range, 40000
// becoming 32767, where wrapping would give -25536.
TEST_F(WeaponsTest, TorpedoRecordsStopAtAHundredAndHoldTheSixteenBitRange) {
  world.PlayerX = 40000;
  world.PlayerY = -40000;
  for (int n = 1; n <= 102; ++n) {
    keyDown(keys::kShift, modifiers::kShift);
    keyUp(keys::kShift, 0);
    EXPECT_FALSE(mainWindow.torpedoCrosshair.visible());
  }
  EXPECT_EQ(world.TorpedoCount, 102);
  EXPECT_TRUE(mainWindow.torpedoSprites.exists(100));
  EXPECT_FALSE(mainWindow.torpedoSprites.exists(101));
  EXPECT_FALSE(mainWindow.torpedoSprites.exists(102));
  EXPECT_EQ(world.TorpedoX[100], 32767);
  EXPECT_EQ(world.TorpedoY[100], -32768);
}

// Puts one provoked ship in view and calls its fire tick by hand. Ticks come in pairs: the first
// stores the offset from ship to player as the aim, and the second fires if the ship has enough
// energy and then clears the aim. An aim of 0 makes the next tick aim afresh.
class EnemyFire : public WeaponsTest {
 protected:
  EnemyFire() {
    world.RaceState[kKlingons] = Attitude::kProvoked;
    placeShip(30, kKlingons, 1500, 300);
    world.Damage = 0;
    world.ShipEnergy[30] = 1000;
  }
  void tick() { game.weapons.fireTick(30); }
};

TEST_F(EnemyFire, AStillShipHitsWithEverySecondTick) {
  for (int round = 1; round <= 3; ++round) {
    tick();
    EXPECT_EQ(world.ShipSpeed[30], 10);
    EXPECT_EQ(world.ShipAimX[30], -1500);
    EXPECT_EQ(world.ShipAimY[30], -300);
    // The aiming tick does no damage, so the total is still that of the rounds before: 0, 100,
    // then 200.
    EXPECT_DOUBLE_EQ(world.Damage, 100.0 * (round - 1));
    std::vector<int> blocks;
    sim.whileBlocked = [&](int ms) { blocks.push_back(ms); };
    tick();
    sim.whileBlocked = nullptr;
    // Only the firing tick blocks, once for 500 ms. It costs the ship 100 energy, so three rounds
    // take it from 1000 to 700.
    EXPECT_EQ(blocks, std::vector<int>{500});
    EXPECT_EQ(world.ShipSpeed[30], 100);
    EXPECT_EQ(world.ShipEnergy[30], 1000 - 100 * round);
    EXPECT_DOUBLE_EQ(world.Damage, 100.0 * round);
    EXPECT_EQ(mainWindow.damageNumber.text(), std::to_string(100 * round))
        << "a hit refreshes the status";
    EXPECT_EQ(world.ShipAimX[30], 0);
  }
}

TEST_F(EnemyFire, AShipThatMovedHalfThePlayersWidthMisses) {
  tick();
  // Only the sprite moves, not the ship's world position, so the shot is judged by where the
  // sprites stand. Half the player's width is already a miss, and the aim is used up all the same.
  mainWindow.shipSprites(30).setLeft(mainWindow.shipSprites(30).left() +
                                     mainWindow.playerSprite.width() / 2);
  tick();
  EXPECT_DOUBLE_EQ(world.Damage, 0);
  EXPECT_EQ(world.ShipAimX[30], 0);
}

// The limit is checked when firing, not when aiming. At 149 the second tick aims again and leaves
// energy and damage alone; at 150 it fires and leaves 50.
TEST_F(EnemyFire, BelowOneHundredAndFiftyEnergyAShipOnlyAims) {
  struct Case {
    int energy;  // at the tick after aiming
    bool shoots;
  };
  const Case cases[] = {{149, false}, {150, true}};
  for (const Case& c : cases) {
    world.Damage = 0;
    // The refused case before leaves an aim behind. Without clearing it, the first tick of the
    // next case would count as the firing one.
    world.ShipAimX[30] = 0;
    tick();
    world.ShipEnergy[30] = static_cast<std::int16_t>(c.energy);
    tick();
    EXPECT_DOUBLE_EQ(world.Damage, c.shoots ? 100 : 0) << c.energy;
    EXPECT_EQ(world.ShipAimX[30], c.shoots ? 0 : -1500) << "aimed again at " << c.energy;
    EXPECT_EQ(world.ShipEnergy[30], c.shoots ? c.energy - 100 : c.energy);
    EXPECT_EQ(world.ShipSpeed[30], c.shoots ? 100 : 10) << c.energy;
  }
}

TEST_F(EnemyFire, HiddenOrDestroyedShipsOnlyFeedTheSensors) {
  for (const char* state : {"hidden", "destroyed"}) {
    world.ShipAimX[30] = 0;
    // A speed of 55 is neither the 10 of aiming nor the 100 of firing, so any write by the tick
    // would show. The "x" does the same for the readout, which must be refreshed.
    world.ShipSpeed[30] = 55;
    world.SensorTarget = 30;
    sensorsWindow.energyReadout.setText("x");
    if (std::string(state) == "hidden") mainWindow.shipSprites(30).setVisible(false);
    if (std::string(state) == "destroyed") {
      // The ship is shown again so that the destroyed flag alone is what stops it this time.
      mainWindow.shipSprites(30).setVisible(true);
      world.ShipDestroyed[30] = true;
    }
    tick();
    EXPECT_EQ(world.ShipAimX[30], 0) << state;
    EXPECT_EQ(world.ShipSpeed[30], 55) << state;
    EXPECT_EQ(sensorsWindow.energyReadout.text(), "1000") << state;
  }
}

TEST_F(WeaponsTest, AnExplosionShowsFiveFramesAndHurtsAPlayerInside) {
  world.ShipRace[8] = kKlingons;
  world.ShipDamage[8] = 2500;
  // The ship's sprite becomes 540 wide, so at an offset of -100 the player's top-left corner lies
  // 100 inside it on both axes.
  placeShip(8, kKlingons, -100, -100);
  world.Damage = 0;
  game.ships.step();
  ASSERT_TRUE(world.ShipDestroyed[8]);
  // The explosion frame covers the player's top-left corner.
  ASSERT_EQ(mainWindow.shipSprites(8).width(), 540);
  const double destroyedAt = sim.nowMs();
  // Each tick of 250 ms does 100 damage, 500 in all. The first four ticks move to pictures 1 to 4;
  // the fifth still hurts, then empties the picture, marks the ship gone, resets its frame and
  // removes the timer.
  for (int frame = 1; frame <= 5; ++frame) {
    game.view.ZRedraw();  // the ship stays where it exploded
    sim.runUntil(destroyedAt + 250 * frame);
    EXPECT_DOUBLE_EQ(world.Damage, 100.0 * frame);
    if (frame < 5) {
      EXPECT_EQ(mainWindow.shipSprites(8).picture(), mainWindow.explosionPictures.picture(frame));
    }
  }
  EXPECT_TRUE(mainWindow.shipSprites(8).picture().empty());
  EXPECT_TRUE(world.ShipGone[8]);
  EXPECT_EQ(world.ExplFrame[8], 0);
  EXPECT_FALSE(mainWindow.explosionTimers.exists(8));
  game.view.ZRedraw();
  EXPECT_FALSE(mainWindow.shipSprites(8).visible());
}

// The blast reaches the player by the top-left corner of the player's sprite, strictly inside
// the exploding sprite, whatever its centre does.
TEST_F(WeaponsTest, AnExplosionHurtsByThePlayersTopLeftCorner) {
  struct Case {
    double offset;  // of the ship's sprite from the player's, on both axes
    bool hurts;
  };
  // At -500 the sprite reaches from -500 to 40, so the corner at 0 is inside by 40. At 0 the
  // corner lies on the edge, which does not count as inside.
  const Case cases[] = {
      {-500, true},  // the corner inside, the centre outside
      {0, false},    // the corner on the edge, the centre inside
      {100, false},  // the corner outside, the centre inside
  };
  int ship = 7;
  for (const Case& c : cases) {
    // An exploded ship is gone for good, so each case uses up a new one: 8, 9 and 10.
    ++ship;
    world.ShipDamage[ship] = 2500;
    // The step comes before the placing, so that its movement of the ships cannot shift the offset
    // under test.
    game.ships.step();
    world.ShipX[ship] = world.PlayerX + c.offset;
    world.ShipY[ship] = world.PlayerY + c.offset;
    game.view.ZRedraw();
    world.Damage = 0;
    ASSERT_EQ(mainWindow.shipSprites(ship).width(), 540);
    ASSERT_DOUBLE_EQ(mainWindow.shipSprites(ship).left(),
                     mainWindow.playerSprite.left() + c.offset);
    sim.runFor(250);  // the first tick of the explosion
    EXPECT_DOUBLE_EQ(world.Damage, c.hurts ? 100 : 0) << c.offset;
    // Together with the 250 ms above this makes 1250, the time of the fifth and last tick, so no
    // explosion adds damage to the next case.
    sim.runFor(1000);  // the explosion ends before the next case
  }
}

TEST_F(WeaponsTest, AnExplosionAwayFromThePlayerHurtsNothing) {
  world.ShipDamage[8] = 2500;
  placeShip(8, kFerengi, 1500, 0);
  world.Damage = 0;
  game.ships.step();
  // Long enough for all five ticks, which end at 1250 ms. The ship being gone proves that the
  // explosion ran its course, so the zero damage is not just an early look.
  sim.runFor(1300);
  EXPECT_DOUBLE_EQ(world.Damage, 0);
  EXPECT_TRUE(world.ShipGone[8]);
}

// A long fight with the clock running: random keys and power changes among ships of every race
// nearby. After every event the ships' fire timers and the hit animation match their flags, and
// every timer and sprite made during play is either alive or destroyed.
TEST(LongFight, KeepsTimersSpritesAndFlagsInStep) {
  platform::sim::SimPlatform sim;
  sim.midnightOffsetSeconds = 777.0;
  TestGame game(sim);
  game.Main();
  World& world = game.world;
  screens::MainWindow& mainWindow = game.mainWindow;
  // Ten ships of every race around the player, the others far off.
  for (int i = 1; i <= world.ShipCount; ++i) {
    // The ten ships stand 600 apart from -2700 to 2700, in three rows at -1500, 0 and 1500. With i
    // % 5 each race has two ships among them.
    world.ShipX[i] = i <= 10 ? i * 600.0 - 3300 : 400000;
    world.ShipY[i] = i <= 10 ? (i % 3) * 1500.0 - 1500 : 0;
    world.ShipRace[i] = i % 5;
  }
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing event
  // number can be reached again. One draw more or less in the loop changes everything that follows
  // it.
  std::mt19937 random(20261213);
  const int codes[] = {keys::kLeft,    keys::kUp,    keys::kRight,   keys::kDown,
                       keys::kControl, keys::kShift, keys::kPadPlus, keys::kPadMinus};
  const int shifts[] = {0, modifiers::kCtrl, modifiers::kShift};
  try {
    for (int event = 0; event < 3000; ++event) {
      const int code = codes[random() % std::size(codes)];
      // Key and modifiers are drawn apart from each other, so mismatched pairs also occur, such as
      // Shift released while Ctrl is reported.
      const int shift = shifts[random() % std::size(shifts)];
      // The ships that wandered off come back, and the player survives to go on fighting.
      for (int i = 1; i <= 10; ++i) {
        if (numbers::inView(world.ShipX[i], world.ShipY[i], world.PlayerX, world.PlayerY)) continue;
        world.ShipX[i] = world.PlayerX + i * 600.0 - 3300;
        world.ShipY[i] = world.PlayerY + (i % 3) * 1500.0 - 1500;
      }
      world.Damage = 0;
      world.Energy = 1500;
      switch (random() % 3) {
        case 0:
          platform::deliverKeyDown(mainWindow, code, shift);
          break;
        case 1:
          platform::deliverKeyUp(mainWindow, code, shift);
          break;
        default:
          // Clicks run up to 5999, a little past the 5655 that stands for power 500, so the far
          // end of the frame is tried too.
          mainWindow.powerFrame.onMouseUp(1, 0, static_cast<double>(random() % 6000), 0);
          break;
      }
      // Pauses of 0 to 299 ms are often shorter than an animation or explosion, so the next event
      // can land in the middle of one.
      sim.runFor(static_cast<double>(random() % 300));
      for (int i = 1; i <= world.ShipCount; ++i) {
        ASSERT_EQ(world.ShipFiring[i], mainWindow.fireTimers.exists(i)) << "ship " << i;
        ASSERT_GE(world.ShipHeading[i], 0);
        ASSERT_LE(world.ShipHeading[i], 7);
      }
      ASSERT_EQ(world.HitAnimActive, mainWindow.hitSprites.exists(1)) << "event " << event;
      // Every timer added must be either removed or still loaded in one of these arrays. A new
      // array that creates timers during play has to join this sum, and likewise for sprites
      // below, or the equality fails.
      const int timersAlive =
          mainWindow.fireTimers.loadedCount() + mainWindow.explosionTimers.loadedCount();
      ASSERT_EQ(sim.controlsAdded<platform::Timer>(),
                sim.controlsRemoved<platform::Timer>() + timersAlive);
      const int spritesAlive =
          mainWindow.shipSprites.loadedCount() + mainWindow.planetSprites.loadedCount() +
          mainWindow.starbaseSprites.loadedCount() + mainWindow.hitSprites.loadedCount() +
          mainWindow.torpedoSprites.loadedCount();
      ASSERT_EQ(sim.controlsAdded<platform::Image>(),
                sim.controlsRemoved<platform::Image>() + spritesAlive);
    }
  } catch (const platform::sim::ProgramEnded&) {
    // The damage is cleared before each event, so the program should not end here; if it does, the
    // checks were cut short and the test must not pass.
    FAIL() << "the player's ship was destroyed";
  }
  int destroyed = 0;
  for (int i = 1; i <= world.ShipCount; ++i) destroyed += world.ShipDestroyed[i] ? 1 : 0;
  // The fight was a real one: fire timers came and went, and ships exploded.
  EXPECT_GT(sim.controlsRemoved<platform::Timer>(), 10);
  // Without these minimums the test would also pass on a run where nothing fired, exploded or was
  // launched.
  EXPECT_GT(destroyed, 0);
  EXPECT_GT(world.TorpedoCount, 0);
}

}  // namespace
}  // namespace core
