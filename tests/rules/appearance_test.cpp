// What the player sees of the rules' state: chart colours, stars, the Sensors window's and the
// alert buttons' colours, the zoom bar, and which sprite stands in front and takes a click.
#include <algorithm>

#include "platform/input.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using platform::Color;
namespace colors = platform::colors;

using Appearance = StartedGame;

TEST_F(Appearance, ShipsOfEveryRaceShowOnTheChartInTheirColour) {
  const std::pair<int, Color> cases[] = {{kFerengi, colors::kRed},
                                         {kCardassians, colors::kRed},
                                         {kKlingons, colors::kRed},
                                         {kRomulans, colors::kRed},
                                         {kFederation, colors::kWhite}};
  // One ship changes race in place, so each round must paint over the dot of the round before:
  // white for the Federation shows that the last red is gone. Writing to the world does not draw;
  // ZRedraw() brings the change to the chart before the colour is read.
  for (const auto& [race, colour] : cases) {
    world.ShipRace[5] = race;
    world.ShipX[5] = 20000;
    world.ShipY[5] = -12000;
    game.view.ZRedraw();
    EXPECT_EQ(mainWindow.starChart.colorAt(game.view.chartX(20000), game.view.chartY(-12000)),
              colour)
        << "race " << race;
  }
}

TEST_F(Appearance, AStarThatDidNotMoveStaysShown) {
  // Both entries of star 1 name the point (1200, 900). A redraw that drew one and then erased the
  // other would lose the star.
  world.StarX[1] = {0, 1200, 1200};
  world.StarY[1] = {0, 900, 900};
  game.view.ZRedraw();
  EXPECT_EQ(mainWindow.view.colorAt(1200, 900), colors::kWhite);
  // A thrust at speed 0 shifts every star by nothing.
  world.Speed = 0;
  platform::deliverKeyDown(mainWindow, platform::keys::kUp, 0);
  EXPECT_EQ(mainWindow.view.colorAt(world.StarX[1][1], world.StarY[1][1]), colors::kWhite);
}

TEST_F(Appearance, WindowColoursAndPlaces) {
  EXPECT_EQ(sensorsWindow.objectClass.foreColor(), colors::kYellow);
  EXPECT_TRUE(sensorsWindow.objectClass.transparent());
  EXPECT_EQ(sensorsWindow.objectRace.foreColor(), colors::kYellow);
  for (int i = 0; i < 10; ++i) {
    const platform::Shape& light = sensorsWindow.lights[static_cast<std::size_t>(i)];
    // Lights are 210 apart and 225 wide, so neighbours overlap by 15: light 0 spans 105 to 330 and
    // light 1 starts at 315.
    EXPECT_DOUBLE_EQ(light.left(), 105 + 210 * i);
    EXPECT_DOUBLE_EQ(light.top(), 2730);
    EXPECT_DOUBLE_EQ(light.width(), 225);
  }
  const std::pair<Color, Color> alert[] = {{colors::kRed, colors::kYellow},
                                           {colors::kYellow, colors::kRed},
                                           {colors::kGreen, colors::kBlack}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(mainWindow.alertButtons[k].backColor(), alert[k].first) << k;
    EXPECT_EQ(mainWindow.alertButtons[k].foreColor(), alert[k].second) << k;
  }
  EXPECT_EQ(mainWindow.chartZoom.min(), 20);
  EXPECT_EQ(mainWindow.chartZoom.max(), 300);
  EXPECT_EQ(mainWindow.chartZoom.value(), 40);
  EXPECT_EQ(mainWindow.chartZoom.value(), world.ChartScale);
}

TEST_F(Appearance, SpritesStackFrontToBackAsTheyMatterToThePlayer) {
  // A hit animation and a torpedo exist only after a shot and a launch.
  mainWindow.hitSprites.load(1);
  mainWindow.torpedoSprites.load(1);
  mainWindow.torpedoSprites.load(2);
  const auto& children = mainWindow.view.children();
  // Gives a control's place in the child list, where a lower index stands in front. A control that
  // is not a child gets children.size(), past the last index.
  const auto at = [&children](const platform::Control& control) {
    return std::find(children.begin(), children.end(), &control) - children.begin();
  };
  // Planet 0 and starbase 1 break the pattern: they stand behind the sensor click area, while the
  // other planets and starbases listed here stand in front of it.
  const platform::Control* order[] = {
      &mainWindow.torpedoCrosshair,    &mainWindow.phaserCrosshair,
      &mainWindow.hitSprites(1),       &mainWindow.shipSprites(1),
      &mainWindow.shipSprites(2),      &mainWindow.shipSprites(50),
      &mainWindow.torpedoSprites(1),   &mainWindow.torpedoSprites(2),
      &mainWindow.planetSprites(1),    &mainWindow.planetSprites(2),
      &mainWindow.planetSprites(100),  &mainWindow.starbaseSprites(2),
      &mainWindow.starbaseSprites(10), &mainWindow.sensorClickArea,
      &mainWindow.planetSprites(0),    &mainWindow.starbaseSprites(1),
      &mainWindow.playerSprite};
  // Comparing neighbours is enough: if each stands before the next, the whole order holds.
  for (std::size_t k = 1; k < std::size(order); ++k) {
    EXPECT_LT(at(*order[k - 1]), at(*order[k]))
        << order[k - 1]->name() << order[k - 1]->index() << " before " << order[k]->name()
        << order[k]->index();
  }
}

TEST_F(Appearance, AShipOverAPlanetAndAStarbaseTakesTheClick) {
  // While it is visible the click area is a rival for the click too, so the sprites have to win
  // over it as well.
  ASSERT_TRUE(mainWindow.sensorClickArea.visible()) << "in the first five seconds";
  world.PlanetX[4] = 700;
  world.PlanetY[4] = 0;
  world.BaseX[3] = 700;
  world.BaseY[3] = 0;
  world.ShipX[9] = 700;
  world.ShipY[9] = 0;
  game.view.ZRedraw();
  // Taken before the ship leaves, so both lookups use the same point, 10 units inside where its
  // sprite stood.
  const double x = mainWindow.shipSprites(9).left() + 10;
  const double y = mainWindow.shipSprites(9).top() + 10;
  EXPECT_EQ(platform::clickTargetAt(mainWindow.view, x, y), &mainWindow.shipSprites(9));
  world.ShipX[9] = 400000;
  game.view.ZRedraw();
  // Planet 4 and starbase 3 still share the spot, and the planet wins, as in the stacking order.
  EXPECT_EQ(platform::clickTargetAt(mainWindow.view, x, y), &mainWindow.planetSprites(4));
}

}  // namespace
}  // namespace core
