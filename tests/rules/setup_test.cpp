// The new world that the main window's load builds.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "platform/random.h"

#include "tests/rules/game_fixture.h"

namespace core {
namespace {

// The order matters: the replay test uses a drawn number as an index into this list, and entry 0
// here is Goods[1] in the world.
const std::vector<std::string> kGoodsInOrder = {
    "Medical supplies", "Trilithium", "Scientific equipment",   "Corbonite",
    "Romulan ale",      "Gagh",       "Body of a dead Klingon", "Biomass",
    "Artefacts"};
// Must stay below the list it copies, because objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::set<std::string> kGoodsNames(kGoodsInOrder.begin(), kGoodsInOrder.end());

// Every object holds a good in each of slots 1..20 and nothing in slots 21..50.
template <typename Cargo>
bool holdsTwentyGoods(const Cargo& cargo, int object) {
  for (int slot = 1; slot <= 50; ++slot) {
    const std::string& item = cargo(slot, object);
    // An empty slot among the first 20 fails too, as the empty text is not one of the goods.
    if (slot <= 20 ? kGoodsNames.count(item) == 0 : !item.empty()) return false;
  }
  return true;
}

// Both ends are included, to suit the world's arrays, which are used from 1. An empty range counts
// as true.
template <typename Check>
bool allOf(int from, int to, Check check) {
  for (int i = from; i <= to; ++i) {
    if (!check(i)) return false;
  }
  return true;
}

using NewWorld = LoadedGame;

// Each rule is a named check, and the loop at the end uses EXPECT, so one run reports every broken
// rule by its name instead of stopping at the first.
TEST_F(NewWorld, HoldsEveryInvariantOfSetup) {
  struct Invariant {
    const char* what;
    std::function<bool()> holds;
  };
  const Invariant invariants[] = {
      {"counts",
       [&] { return world.PlanetCount == 100 && world.BaseCount == 10 && world.ShipCount == 50; }},
      {"goods 1..9 named in order, 10..20 empty",
       [&] {
         return world.Goods[1] == "Medical supplies" && world.Goods[6] == "Gagh" &&
                world.Goods[9] == "Artefacts" &&
                allOf(1, 9, [&](int i) { return kGoodsNames.count(world.Goods[i]) == 1; }) &&
                allOf(10, 20, [&](int i) { return world.Goods[i].empty(); });
       }},
      {"the hold holds one Medical supplies",
       [&] {
         return world.Hold[1] == "Medical supplies" &&
                allOf(2, 50, [&](int i) { return world.Hold[i].empty(); });
       }},
      {"every planet holds 20 goods",
       [&] {
         return allOf(1, 100, [&](int i) { return holdsTwentyGoods(world.PlanetCargo, i); });
       }},
      {"planet 0 holds nothing",
       [&] { return allOf(1, 50, [&](int s) { return world.PlanetCargo(s, 0).empty(); }); }},
      {"every ship holds 20 goods",
       [&] { return allOf(1, 50, [&](int i) { return holdsTwentyGoods(world.ShipCargo, i); }); }},
      {"planet 1 at (5000, 50) with the first planet picture",
       [&] {
         // Planet 1 has a fixed place and picture, although setup uses up random draws for it as
         // for the others; the replay test below depends on that.
         return world.PlanetX[1] == 5000 && world.PlanetY[1] == 50 &&
                mainWindow.planetSprites(1).picture() == mainWindow.planetPictures.picture(0);
       }},
      {"planets scattered within 500000 and hidden, with planet pictures",
       [&] {
         // rfind with position 0 tests whether the key begins with "PTyp". The width check makes
         // sure the sprite took the size of its picture.
         return allOf(1, 100, [&](int i) {
           const platform::Picture& p = mainWindow.planetSprites(i).picture();
           return std::abs(world.PlanetX[i]) <= 500000 && std::abs(world.PlanetY[i]) <= 500000 &&
                  !mainWindow.planetSprites(i).visible() && p.key.rfind("PTyp", 0) == 0 &&
                  mainWindow.planetSprites(i).width() == p.width;
         });
       }},
      {"planet picture stores 1..12 hidden",
       [&] {
         // Thirteen stores, 0 to 12, hold the planet pictures; only store 0 stays visible.
         return mainWindow.planetPictures(0).visible() &&
                allOf(1, 12, [&](int t) { return !mainWindow.planetPictures(t).visible(); });
       }},
      {"starbase 1 at (50, 100), the others scattered",
       [&] {
         return world.BaseX[1] == 50 && world.BaseY[1] == 100 && allOf(2, 10, [&](int i) {
                  return mainWindow.starbaseSprites.exists(i) &&
                         std::abs(world.BaseX[i]) <= 500000 && std::abs(world.BaseY[i]) <= 500000;
                });
       }},
      {"ships 1..9 and 21..50 Ferengi, 10..20 any race",
       [&] {
         // Only ships 10 to 20 draw a race. The range test relies on kFerengi being the lowest
         // race number and kFederation the highest.
         return allOf(1, 9, [&](int i) { return world.ShipRace[i] == kFerengi; }) &&
                allOf(21, 50, [&](int i) { return world.ShipRace[i] == kFerengi; }) &&
                allOf(10, 20, [&](int i) {
                  return world.ShipRace[i] >= kFerengi && world.ShipRace[i] <= kFederation;
                });
       }},
      {"ships scattered within 50000, speed 100, energy 1000, heading 0, damage 0",
       [&] {
         return allOf(1, 50, [&](int i) {
           return std::abs(world.ShipX[i]) <= 50000 && std::abs(world.ShipY[i]) <= 50000 &&
                  world.ShipSpeed[i] == 100 && world.ShipEnergy[i] == 1000 &&
                  world.ShipHeading[i] == 0 && world.ShipDamage[i] == 0;
         });
       }},
      {"ship sprites show their race at heading 0",
       [&] {
         return allOf(1, 50, [&](int i) {
           return mainWindow.shipSprites(i).picture() ==
                  ShipPicture(mainWindow.shipPictureSets, world.ShipRace[i], 0);
         });
       }},
      {"the Romulans at war, all others neutral",
       [&] {
         return world.RaceState[kRomulans] == Attitude::kAtWar &&
                world.RaceState[kFerengi] == Attitude::kNeutral &&
                world.RaceState[kCardassians] == Attitude::kNeutral &&
                world.RaceState[kKlingons] == Attitude::kNeutral &&
                world.RaceState[kFederation] == Attitude::kNeutral;
       }},
      {"stars inside the view, column 2 zero",
       [&] {
         // The upper ends are included because positions are rounded: a draw just below 1 times
         // 5670 rounds up to 5670.
         return allOf(1, 50, [&](int i) {
           return world.StarX[i][1] >= 0 && world.StarX[i][1] <= 5670 && world.StarY[i][1] >= 0 &&
                  world.StarY[i][1] <= 5580;
         });
       }},
      {"player at the origin, heading 0, warp 1, full energy",
       [&] {
         return world.PlayerX == 0 && world.PlayerY == 0 && world.Heading == 0 &&
                world.Speed == 100 && world.Energy == 1000 && world.Damage == 0;
       }},
      {"chart scale, view size, sensor target",
       [&] {
         return world.ChartScale == 40 && world.ViewWidth == 5670 && world.ViewHeight == 5580 &&
                world.SensorTarget == 0 && mainWindow.ChartOn && !mainWindow.ShieldsShown;
       }},
      {"the player's sprite has no picture yet",
       [&] {
         // 735 is the sprite's width before a picture has resized it.
         return mainWindow.playerSprite.picture().empty() && mainWindow.playerSprite.width() == 735;
       }},
  };
  for (const Invariant& invariant : invariants) EXPECT_TRUE(invariant.holds()) << invariant.what;
}

TEST_F(NewWorld, ShowsTheSpeedAndTheBarsAndSetsTheEnglishCaptions) {
  EXPECT_EQ(mainWindow.speedReadout.text(), "Speed: Warp  1");
  EXPECT_EQ(mainWindow.energyNumber.text(), "1000");
  EXPECT_EQ(mainWindow.damageNumber.text(), "0");
  // Energy 1000 is half of the 2000 that fill the bar.
  EXPECT_DOUBLE_EQ(mainWindow.energyFill.width(), 3135.0 / 2);
  EXPECT_DOUBLE_EQ(mainWindow.damageFill.width(), 0);
  const std::pair<std::string, std::string> captions[] = {
      {mainWindow.gameMenu.caption(), "Game"},
      {mainWindow.newCommand.caption(), "New"},
      {mainWindow.exitCommand.caption(), "Exit"},
      {mainWindow.helpMenu.caption(), "Help"},
      {mainWindow.aboutCommand.caption(), "About"},
      {mainWindow.speedGroup.caption(), "Speed"},
      {mainWindow.activateButton.caption(), "Activate"},
      {mainWindow.deactivateButton.caption(), "Deactivate"},
      {mainWindow.autoActivateBox.caption(), "Activate Speed automaticaly."},
      {mainWindow.alertButtons[0].text(), "Red alert"},
      {mainWindow.alertButtons[1].text(), "Yellow alert"},
      {mainWindow.alertButtons[2].text(), "Normal"},
      {mainWindow.impulseOption.caption(), "Impuls"},
      {mainWindow.warpOption.caption(), "Warp"},
      {mainWindow.shieldsToggle.caption(), "Schilde"},
      {mainWindow.optionsToggle.caption(), "Optionen"},
      {mainWindow.pauseButton.caption(), "Pause"},
  };
  for (const auto& [actual, expected] : captions) EXPECT_EQ(actual, expected);
}

// Walks a second generator through the same sequence and rebuilds the world from it. One draw
// added, dropped or moved in setup shifts all those after it, so a failure usually starts at the
// step that changed and runs on to the end.
TEST_F(NewWorld, TakesEveryDrawInItsOrder) {
  platform::Random replay;
  // Each call takes exactly one draw: 0.5 * 9 is 4.5, so index 4, "Romulan ale". The test macros
  // evaluate their arguments once, so calling it inside a comparison does not take a second one.
  const auto good = [&replay] {
    return kGoodsInOrder.at(static_cast<std::size_t>(std::floor(replay.next() * 9)));
  };
  // The stars come from the generator's starting sequence, before any reseed, x before y for each
  // star.
  for (int i = 1; i <= 50; ++i) {
    EXPECT_EQ(world.StarX[i][1], numbers::toInt16(replay.next() * 5670)) << "star " << i;
    EXPECT_EQ(world.StarY[i][1], numbers::toInt16(replay.next() * 5580)) << "star " << i;
  }
  // Has to equal the seed that loading uses under this fixture; with another value everything from
  // here on would differ.
  replay.reseed(43210.25);
  for (int i = 1; i <= 100; ++i) {
    // Both draws are taken before planet 1 is skipped, since setup draws a place for it as well. A
    // draw of 0.25 gives 1000000 * 0.25 - 500000 = -250000.
    const double x = replay.next() * 1000000 - 500000;
    const double y = replay.next() * 1000000 - 500000;
    if (i > 1) {
      EXPECT_EQ(world.PlanetX[i], x) << "planet " << i;
      EXPECT_EQ(world.PlanetY[i], y) << "planet " << i;
    }
    // The cargo of a planet follows directly on its place, before the next planet's place is
    // drawn.
    for (int slot = 1; slot <= 20; ++slot) ASSERT_EQ(world.PlanetCargo(slot, i), good());
  }
  // The pictures take a pass of their own after all places and cargoes. A draw of 0.5 gives 0.5 *
  // 13 = 6.5, so store 6; planet 1 uses up a draw here too.
  for (int i = 1; i <= 100; ++i) {
    const platform::Picture picture =
        mainWindow.planetPictures.picture(static_cast<int>(std::floor(replay.next() * 13)));
    if (i > 1) {
      EXPECT_EQ(mainWindow.planetSprites(i).picture(), picture) << "planet " << i;
    }
  }
  // The other ships are Ferengi without a draw, so starting this loop at 1 would put the replay
  // out of step. A draw of 0.99 gives 4.95, so race 4.
  for (int i = 10; i <= 20; ++i) {
    EXPECT_EQ(world.ShipRace[i], static_cast<int>(std::floor(5 * replay.next()))) << "ship " << i;
  }
  for (int j = 1; j <= 50; ++j) {
    // Exact equality is right here, because the same draw goes through the same arithmetic. A draw
    // of 0.75 gives 75000 - 50000 = 25000.
    EXPECT_EQ(world.ShipX[j], replay.next() * 100000 - 50000) << "ship " << j;
    EXPECT_EQ(world.ShipY[j], replay.next() * 100000 - 50000) << "ship " << j;
    for (int slot = 1; slot <= 20; ++slot) ASSERT_EQ(world.ShipCargo(slot, j), good());
  }
  // Unlike planet 1, starbase 1 takes no draws at all, so the loop starts at 2.
  for (int j = 2; j <= 10; ++j) {
    EXPECT_EQ(world.BaseX[j], replay.next() * 1000000 - 500000) << "starbase " << j;
    EXPECT_EQ(world.BaseY[j], replay.next() * 1000000 - 500000) << "starbase " << j;
  }
}

TEST_F(NewWorld, PlaysTheStartSoundByItsBareName) {
  const auto& sounds = sim.sounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].fileName, "start.wav");
  // The sound must not hold up the loading of the window.
  EXPECT_FALSE(sounds[0].wait);
}

TEST(NewWorlds, KeepTheStarFieldAndDifferEverywhereElse) {
  platform::sim::SimPlatform simA;
  platform::sim::SimPlatform simB;
  // Without a given seed the time of day seeds the world, so two different times must give two
  // different worlds. The stars are drawn before that seeding and stay the same.
  simA.midnightOffsetSeconds = 1000.5;
  simB.midnightOffsetSeconds = 1001.25;
  TestGame a(simA);
  TestGame b(simB);
  a.Main();
  b.Main();
  EXPECT_EQ(a.world.StarX, b.world.StarX);
  EXPECT_EQ(a.world.StarY, b.world.StarY);
  EXPECT_NE(a.world.PlanetX, b.world.PlanetX);
  EXPECT_NE(a.world.BaseY, b.world.BaseY);
  EXPECT_NE(a.world.ShipX, b.world.ShipX);
  // With nine goods, single slots will often match by chance, so the test only demands that not
  // all twenty do.
  int sameCargo = 0;
  for (int slot = 1; slot <= 20; ++slot)
    sameCargo += a.world.ShipCargo(slot, 7) == b.world.ShipCargo(slot, 7);
  EXPECT_LT(sameCargo, 20);
  // Fixed places stay fixed.
  EXPECT_EQ(a.world.PlanetX[1], b.world.PlanetX[1]);
  EXPECT_EQ(a.world.BaseX[1], b.world.BaseX[1]);
}

TEST(NewWorlds, FromOneSeedAreOneWorldAtAnyTimeOfDay) {
  platform::sim::SimPlatform simA;
  platform::sim::SimPlatform simB;
  platform::sim::SimPlatform simC;
  simA.midnightOffsetSeconds = 1000.5;
  simB.midnightOffsetSeconds = 70000.25;
  simC.midnightOffsetSeconds = 1000.5;
  // Games a and b share a seed at different times, while a and c share a time with different
  // seeds. Together they show that a given seed replaces the time of day.
  TestGame a(simA, 42);
  TestGame b(simB, 42);
  TestGame c(simC, 43);
  a.Main();
  b.Main();
  c.Main();
  EXPECT_EQ(a.world.PlanetX, b.world.PlanetX);
  EXPECT_EQ(a.world.ShipRace, b.world.ShipRace);
  EXPECT_EQ(a.world.ShipY, b.world.ShipY);
  EXPECT_EQ(a.world.BaseY, b.world.BaseY);
  for (int slot = 1; slot <= 20; ++slot)
    EXPECT_EQ(a.world.ShipCargo(slot, 7), b.world.ShipCargo(slot, 7));
  // Even another seed leaves the stars alone.
  EXPECT_EQ(a.world.StarX, c.world.StarX);
  EXPECT_NE(a.world.PlanetX, c.world.PlanetX);
  EXPECT_NE(a.world.ShipX, c.world.ShipX);
}

// The tests of the real program start in this world, so that no ship fires on its own: no
// ship of a race at war, and none within three view ranges of the player.
TEST(NewWorlds, FromTheCalmSeedHoldNoShipAtWarNearby) {
  // The world behind this seed depends on the number and order of setup's draws. After a change
  // there, this test tells whether the seed still gives a calm start.
  platform::sim::SimPlatform sim;
  TestGame game(sim, CALM_SEED);
  game.mainWindow.load();
  for (int i = 1; i <= game.world.ShipCount; ++i) {
    // The Romulans start at war, so none of the ships 10 to 20 may have drawn that race.
    EXPECT_NE(game.world.RaceState[game.world.ShipRace[i]], Attitude::kAtWar) << "ship " << i;
    // The player starts at the origin, so a ship's coordinates are its distances. The larger one
    // counts, because being out of range on one axis is enough to be out of view: it must exceed 3
    // * 3400 = 10200.
    EXPECT_GT(std::max(std::abs(game.world.ShipX[i]), std::abs(game.world.ShipY[i])), 3 * 3400)
        << "ship " << i;
  }
}

TEST(AutoActivateSetting, ReadsTrueInAnyCaseAndAnythingElseAsOff) {
  struct Case {
    const char* stored;  // nullptr: no entry
    bool broken;
    bool on;
  };
  // Capitals do not matter, but blanks do: " True" is off. In the "broken" row a stored "True"
  // still counts as off, because the settings cannot be read.
  const Case cases[] = {
      {"True", false, true},   {"true", false, true},   {"TRUE", false, true},
      {"False", false, false}, {nullptr, false, false}, {"yes", false, false},
      {" True", false, false}, {"True", true, false},   {"\x01\xff", false, false}};
  for (const Case& c : cases) {
    platform::sim::SimPlatform sim;
    if (c.stored != nullptr) sim.settings()["Quorvane/Settings/AutoActivate"] = c.stored;
    // The entry and the failure are set before the game is built, so that they are in place
    // whenever it reads them.
    sim.settingsBroken = c.broken;
    TestGame game(sim);
    game.Main();
    EXPECT_EQ(game.world.AutoActivate, c.on) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(game.mainWindow.autoActivateBox.checked(), c.on);
    // An unreadable or odd setting must not keep the main window from opening.
    EXPECT_TRUE(game.mainWindow.shown());
  }
}

}  // namespace
}  // namespace core
