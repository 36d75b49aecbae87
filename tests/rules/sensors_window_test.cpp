// The Sensors window: its bars, its running light and what clicks on sprites show in it.
#include <string>

#include "core/ship_picture.h"
#include "numbers/numbers.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using SensorsWindow = StartedGame;

TEST_F(SensorsWindow, ReadoutsShowTheirValuesOnTheBars) {
  struct Case {
    double value;
    const char* text;
    double energyWidth;
    double damageWidth;
  };
  // Both fills are value * 2115 / 2000, but the damage width loses its fraction: 998.5 gives
  // 1055.91375 for energy and 1055 for damage. Negative values show as 0, while there is no upper
  // limit: 2500 gives 2643.75.
  const Case cases[] = {
      {1000, "1000", 1057.5, 1057},
      {0, "0", 0, 0},
      {2000, "2000", 2115, 2115},
      {2500, "2500", 2643.75, 2643},
      {-50, "0", 0, 0},
      {998.5, "998.5", 1055.91375, 1055},
      {-0.5, "0", 0, 0},
  };
  for (const Case& c : cases) {
    sensorsWindow.showReadouts(c.value, c.value);
    EXPECT_EQ(sensorsWindow.energyReadout.text(), c.text);
    EXPECT_EQ(sensorsWindow.damageReadout.text(), c.text);
    EXPECT_DOUBLE_EQ(sensorsWindow.energyFill.width(), c.energyWidth) << c.value;
    EXPECT_DOUBLE_EQ(sensorsWindow.damageFill.width(), c.damageWidth) << c.value;
    EXPECT_DOUBLE_EQ(sensorsWindow.energyFill.left(), 0);
  }
}

// Until an object is shown, the readouts and fills keep the texts and widths they were created
// with. Other tests here use "Label3" as the sign of an untouched readout.
TEST_F(SensorsWindow, StartsEmpty) {
  EXPECT_TRUE(sensorsWindow.objectPicture.picture().empty());
  EXPECT_EQ(sensorsWindow.objectClass.text(), "");
  EXPECT_EQ(sensorsWindow.objectRace.text(), "");
  EXPECT_EQ(sensorsWindow.energyReadout.text(), "Label3");
  EXPECT_DOUBLE_EQ(sensorsWindow.energyFill.width(), 15);
  EXPECT_DOUBLE_EQ(sensorsWindow.damageFill.width(), 15);
}

TEST(SensorsLight, RunsOneStepEvery100Ms) {
  platform::sim::SimPlatform sim;
  screens::SensorsWindow sensorsWindow(sim);
  sensorsWindow.load();
  const platform::Color yellow{255, 255, 0};
  const platform::Color blue{0, 0, 255};
  auto yellowLights = [&] {
    // Collects the number of every yellow light, so comparing with a single digit also proves that
    // no second light is lit.
    std::string lit;
    for (int i = 0; i < 10; ++i) {
      const platform::Color fill = sensorsWindow.lights[static_cast<std::size_t>(i)].fillColor();
      if (fill == yellow) lit += std::to_string(i);
      EXPECT_TRUE(fill == yellow || fill == blue);
    }
    return lit;
  };
  EXPECT_EQ(yellowLights(), "");
  // Stops 1 ms before the first step. Each later run of 100 ms then ends at 199, 299 and so on,
  // with exactly one step inside it and no check on the moment of a step.
  sim.runUntil(99);
  EXPECT_EQ(yellowLights(), "");
  // The light starts at 1, and light 0 has its turn after 9.
  const std::string expected[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"};
  for (const std::string& lit : expected) {
    sim.runFor(100);
    EXPECT_EQ(yellowLights(), lit);
  }
}

TEST_F(SensorsWindow, AShipClickShowsItsClassRaceBarsAndPicture) {
  struct Case {
    int race;
    const char* shipClass;
    const char* raceName;
  };
  // The Federation comes last, so its empty texts also prove that a click clears the class and
  // race of the ship shown before.
  const Case cases[] = {{kFerengi, "Marauder", "Ferengi"},
                        {kCardassians, "Galor class", "Cardassians"},
                        {kKlingons, "Bird of Pray", "Klingons"},
                        {kRomulans, "Warbird", "Romulans"},
                        {kFederation, "", ""}};
  for (const Case& c : cases) {
    world.ShipRace[15] = c.race;
    world.ShipEnergy[15] = 1500;
    world.ShipDamage[15] = 200;
    // The race is changed directly in the world, so the sprite gets the matching picture by hand;
    // the window has to take over the picture the sprite holds.
    mainWindow.shipSprites(15).setPicture(ShipPicture(mainWindow.shipPictureSets, c.race, 3));
    mainWindow.shipSprites(15).onClick();
    EXPECT_EQ(sensorsWindow.objectClass.text(), c.shipClass);
    EXPECT_EQ(sensorsWindow.objectRace.text(), c.raceName);
    EXPECT_EQ(sensorsWindow.energyReadout.text(), "1500");
    EXPECT_EQ(sensorsWindow.damageReadout.text(), "200");
    EXPECT_DOUBLE_EQ(sensorsWindow.energyFill.width(), 2115.0 * 1500 / 2000);
    EXPECT_EQ(world.SensorTarget, 15);
    EXPECT_EQ(sensorsWindow.objectPicture.picture(), mainWindow.shipSprites(15).picture());
  }
}

TEST_F(SensorsWindow, ADestroyedShipIsIgnored) {
  mainWindow.shipSprites(4).onClick();
  world.ShipDestroyed[5] = true;
  // An energy unlike ship 4's, so that a readout taken from the destroyed ship would be noticed.
  world.ShipEnergy[5] = 3;
  mainWindow.shipSprites(5).onClick();
  EXPECT_EQ(world.SensorTarget, 4);
  EXPECT_EQ(sensorsWindow.energyReadout.text(), numbers::numberText(world.ShipEnergy[4]));
}

TEST_F(SensorsWindow, AStarbaseKeepsTheShipsRaceBarsAndTarget) {
  game.view.ZRedraw();  // starbases get their picture at the first refresh
  // Ships 10 to 20 start with a drawn race, so the test fixes one whose name is not empty.
  world.ShipRace[12] = kKlingons;
  mainWindow.shipSprites(12).onClick();
  mainWindow.starbaseSprites(1).onClick();
  EXPECT_EQ(sensorsWindow.objectClass.text(), "Federation Starbase");
  // A starbase replaces the class and the picture only. Race, bars and target still belong to ship
  // 12.
  EXPECT_EQ(sensorsWindow.objectRace.text(), "Klingons");
  EXPECT_EQ(sensorsWindow.objectPicture.picture().key, "RB");
  EXPECT_EQ(world.SensorTarget, 12);
  EXPECT_EQ(sensorsWindow.energyReadout.text(), numbers::numberText(world.ShipEnergy[12]));
}

TEST_F(SensorsWindow, APlanetBlanksThePictureAndStopsTheSensorTimer) {
  mainWindow.shipSprites(2).onClick();
  mainWindow.planetSprites(7).onClick();
  EXPECT_TRUE(sensorsWindow.objectPicture.picture().empty());
  // The texts stay from ship 2, which is Ferengi in every new world; the planet changes neither
  // them nor the target.
  EXPECT_EQ(sensorsWindow.objectClass.text(), "Marauder");
  EXPECT_EQ(world.SensorTarget, 2);
  EXPECT_FALSE(sim.isScheduled(mainWindow.sensorAreaTimer));
}

TEST_F(SensorsWindow, ThePlayersShipFollowsTheStatusRefresh) {
  world.Energy = 998.5;
  world.Damage = 12;
  mainWindow.playerSprite.onClick();
  EXPECT_EQ(sensorsWindow.objectClass.text(), "Galaxy-class");
  EXPECT_EQ(sensorsWindow.objectRace.text(), "");
  EXPECT_EQ(world.SensorTarget, SensorOwnShip);
  // The click itself fills the readouts, without waiting for a status refresh.
  EXPECT_EQ(sensorsWindow.energyReadout.text(), "998.5");
  mainWindow.regenerationTimer.stop();  // no regeneration: the refresh shows the values set here
  world.Energy = 1500;
  world.Damage = 40;
  sim.runFor(1500);  // at least one status refresh
  EXPECT_EQ(sensorsWindow.energyReadout.text(), "1500");
  EXPECT_EQ(sensorsWindow.damageReadout.text(), "40");
  // 40 * 2115 / 2000 is 42.3, and the damage width drops the fraction.
  EXPECT_DOUBLE_EQ(sensorsWindow.damageFill.width(), 42);
}

TEST_F(SensorsWindow, StatusRefreshLeavesTheWindowAloneWhileItShowsAnotherShip) {
  mainWindow.shipSprites(3).onClick();
  const std::string shown = sensorsWindow.energyReadout.text();
  mainWindow.regenerationTimer.stop();
  mainWindow.shipStepTimer.stop();
  world.Energy = 1500;
  sim.runFor(1500);
  EXPECT_EQ(sensorsWindow.energyReadout.text(), shown);
  // The main window's number proves that a refresh did run, so the unchanged readout above is not
  // merely a refresh that never came.
  EXPECT_EQ(mainWindow.energyNumber.text(), "1500");
}

}  // namespace
}  // namespace core

namespace core {
namespace {

using SensorPushes = StartedGame;

// Tries each push with a matching and a differing target. A push names its own object and must do
// nothing unless the world's sensor target is that object, so callers may push without checking
// first.
TEST_F(SensorPushes, ReachTheWindowOnlyForTheObjectItFollows) {
  world.ShipEnergy[6] = 700;
  world.ShipDamage[6] = 300;
  mainWindow.shipSprites(6).setPicture(ShipPicture(mainWindow.shipPictureSets, kFerengi, 5));
  mainWindow.playerSprite.setPicture(ShipPicture(mainWindow.shipPictureSets, kFederation, 2));
  struct Case {
    std::int16_t target;
    const char* push;
    const char* energy;  // the readouts after the push
    const char* damage;
    const char* pictureKey;
  };
  // "Label3" and an empty picture key mean that the push left the window alone. A destroyed ship
  // shows the fixed values 0 and 2000, not the 700 and 300 still stored for ship 6. Target 0
  // stands for nothing followed, as in a new world.
  const Case cases[] = {
      {6, "ship", "700", "300", ""},
      {7, "ship", "Label3", "Label3", ""},
      {6, "destroyed", "0", "2000", ""},
      {SensorOwnShip, "destroyed", "Label3", "Label3", ""},
      {6, "picture", "Label3", "Label3", "FS5"},
      {0, "picture", "Label3", "Label3", ""},
      {SensorOwnShip, "own", "1000", "0", ""},
      {6, "own", "Label3", "Label3", ""},
      {SensorOwnShip, "own picture", "Label3", "Label3", "EP2"},
      {6, "own picture", "Label3", "Label3", ""},
  };
  world.Energy = 1000;
  world.Damage = 0;
  world.ShipEnergy[6] = 700;
  world.ShipDamage[6] = 300;
  for (const Case& c : cases) {
    // Restores the markers for each row, so that no row can pass on what an earlier one wrote.
    sensorsWindow.energyReadout.setText("Label3");
    sensorsWindow.damageReadout.setText("Label3");
    sensorsWindow.objectPicture.setPicture({});
    world.SensorTarget = c.target;
    // A std::string makes the comparisons below compare the text and not the addresses of two
    // literals.
    const std::string push = c.push;
    if (push == "ship") game.sensors.pushShipReadouts(6);
    if (push == "destroyed") game.sensors.pushShipDestroyed(6);
    if (push == "picture") game.sensors.pushShipPicture(6);
    if (push == "own") game.sensors.pushOwnShipReadouts();
    if (push == "own picture") game.sensors.pushOwnShipPicture();
    EXPECT_EQ(sensorsWindow.energyReadout.text(), c.energy) << push << " for " << c.target;
    EXPECT_EQ(sensorsWindow.damageReadout.text(), c.damage) << push << " for " << c.target;
    EXPECT_EQ(sensorsWindow.objectPicture.picture().key, c.pictureKey)
        << push << " for " << c.target;
  }
}

}  // namespace
}  // namespace core
