// The view refresh, the star chart and the star field's shifts.
#include <vector>

#include "numbers/numbers.h"
#include "tests/rules/game_fixture.h"

namespace core {
namespace {

using platform::Color;
using platform::colors::kBlack;
using platform::colors::kGreen;
using platform::colors::kRed;
using platform::colors::kWhite;
using platform::colors::kYellow;

class ViewRefresh : public StartedGame {
 protected:
  // Moves every object but starbase 1 far off, so that a test places only what it looks at.
  void clearTheNeighbourhood() {
    for (int i = 1; i <= world.PlanetCount; ++i) world.PlanetX[i] = 400000;
    for (int i = 2; i <= world.BaseCount; ++i) world.BaseX[i] = 400000;
    for (int i = 1; i <= world.ShipCount; ++i) world.ShipX[i] = 400000;
  }
  Color chartColorAt(double x, double y) const {
    return mainWindow.starChart.colorAt(x / world.ChartScale + 3135.0 / 2,
                                        y / world.ChartScale + 3135.0 / 2);
  }
};

TEST_F(ViewRefresh, AtRestReplotsEveryStarWhereItIs) {
  const auto starsX = world.StarX;
  game.view.ZRedraw();
  game.view.ZRedraw();
  EXPECT_EQ(world.StarX, starsX);
  int seen = 0;
  for (int i = 1; i <= 50; ++i) {
    // The star field spans the view's outer size; stars under its border are not seen.
    const double inner = 5670 - 2 * mainWindow.view.innerOffset();
    if (world.StarX[i][1] >= inner || world.StarY[i][1] >= 5580 - 60) continue;
    EXPECT_EQ(mainWindow.view.colorAt(world.StarX[i][1], world.StarY[i][1]), kWhite) << i;
    ++seen;
  }
  EXPECT_GT(seen, 40);
}

TEST_F(ViewRefresh, AShiftedStarIsErasedAtItsOldPlace) {
  // A star alone in its part of the view, so no other star covers its old point.
  for (int i = 2; i <= 50; ++i) {
    world.StarX[i] = {0, 5000, 5000};
    world.StarY[i] = {0, 5000, 5000};
  }
  world.StarX[1] = {0, 1000, 0};
  world.StarY[1] = {0, 1000, 0};
  game.view.ZRedraw();
  game.view.XMovStars(150);
  game.view.YMovStars(-300);
  EXPECT_EQ(world.StarX[1][2], 1000);
  EXPECT_EQ(world.StarY[1][2], 1000);
  game.view.ZRedraw();
  EXPECT_EQ(mainWindow.view.colorAt(1000, 1000), kBlack);
  EXPECT_EQ(mainWindow.view.colorAt(1150, 700), kWhite);
}

TEST_F(ViewRefresh, StarsWrapAroundTheView) {
  struct Case {
    std::int16_t from;
    double shift;
    std::int16_t width;
    std::int16_t to;
  };
  const Case cases[] = {
      {5600, 100, 5670, 30},    // past the right edge: back at the left
      {5570, 100, 5670, 5670},  // exactly the width stays there
      {50, -100, 5670, 5620},   // past the left edge
      {100, -100, 5670, 0},     // exactly 0 stays
      {10, 0.5, 5670, 10},      // halves to even
      {11, 0.5, 5670, 12},     {3000, 2000, 5670, 5000},
      {4000, 2000, 5670, 330},  // the largest shift wraps once
      {5500, 100, 5580, 20},    // the height of the view wraps the other axis
  };
  for (const Case& c : cases) {
    world.ViewWidth = c.width;
    world.ViewHeight = c.width;
    world.StarX[7][1] = c.from;
    world.StarY[7][1] = c.from;
    game.view.XMovStars(c.shift);
    game.view.YMovStars(c.shift);
    EXPECT_EQ(world.StarX[7][1], c.to) << c.from << " + " << c.shift;
    EXPECT_EQ(world.StarY[7][1], c.to) << c.from << " + " << c.shift;
    EXPECT_EQ(world.StarX[7][2], c.from);
  }
}

TEST_F(ViewRefresh, PlotsTheChartInItsColours) {
  clearTheNeighbourhood();
  world.PlanetX[3] = 8000;
  world.PlanetY[3] = -4000;
  world.ShipX[12] = -8000;
  world.ShipY[12] = 4000;
  world.ShipRace[12] = kKlingons;
  world.ShipX[13] = -16000;
  world.ShipY[13] = 8000;
  world.ShipRace[13] = kFederation;
  world.ShipX[14] = 16000;
  world.ShipY[14] = 16000;
  world.ShipRace[14] = 9;  // an unknown race code is not plotted
  game.view.ZRedraw();
  EXPECT_EQ(chartColorAt(50, 100), kYellow);  // starbase 1 beside the centre
  EXPECT_EQ(chartColorAt(8000, -4000), kGreen);
  EXPECT_EQ(chartColorAt(-8000, 4000), kRed);
  EXPECT_EQ(chartColorAt(-16000, 8000), kWhite);
  EXPECT_EQ(chartColorAt(16000, 16000), kBlack);
  EXPECT_EQ(world.ShipPrevX[12], -8000);
}

TEST_F(ViewRefresh, AMovedShipLeavesNoTrailAndADestroyedShipLeavesTheChart) {
  clearTheNeighbourhood();
  world.ShipX[5] = 4000;
  world.ShipY[5] = 0;
  game.view.ZRedraw();
  EXPECT_EQ(chartColorAt(4000, 0), kRed);
  world.ShipX[5] = 6000;
  game.view.ZRedraw();
  EXPECT_EQ(chartColorAt(4000, 0), kBlack);
  EXPECT_EQ(chartColorAt(6000, 0), kRed);
  world.ShipDestroyed[5] = true;
  game.view.ZRedraw();
  game.view.ZRedraw();
  EXPECT_EQ(chartColorAt(6000, 0), kBlack);
}

TEST_F(ViewRefresh, ShowsWhatLiesWithinViewRangeOnBothAxes) {
  clearTheNeighbourhood();
  world.PlayerX = 1000;
  world.PlayerY = -2000;
  struct Case {
    double dx;
    double dy;
    bool shown;
  };
  const Case cases[] = {{3400, 3400, true}, {-3400, -3400, true}, {3401, 0, false},
                        {0, -3401, false},  {-3401, 3401, false}, {0, 0, true}};
  for (const Case& c : cases) {
    world.ShipX[20] = world.PlayerX + c.dx;
    world.ShipY[20] = world.PlayerY + c.dy;
    world.PlanetX[20] = world.ShipX[20];
    world.PlanetY[20] = world.ShipY[20];
    world.BaseX[4] = world.ShipX[20];
    world.BaseY[4] = world.ShipY[20];
    game.view.ZRedraw();
    EXPECT_EQ(mainWindow.shipSprites(20).visible(), c.shown) << c.dx << "," << c.dy;
    EXPECT_EQ(mainWindow.planetSprites(20).visible(), c.shown);
    EXPECT_EQ(mainWindow.starbaseSprites(4).visible(), c.shown);
    if (c.shown) {
      // Placed by its top left corner relative to the player's sprite, 1:1.
      EXPECT_DOUBLE_EQ(mainWindow.shipSprites(20).left(), mainWindow.playerSprite.left() + c.dx);
      EXPECT_DOUBLE_EQ(mainWindow.shipSprites(20).top(), mainWindow.playerSprite.top() + c.dy);
      EXPECT_DOUBLE_EQ(mainWindow.planetSprites(20).left(), mainWindow.playerSprite.left() + c.dx);
      EXPECT_DOUBLE_EQ(mainWindow.starbaseSprites(4).top(), mainWindow.playerSprite.top() + c.dy);
    }
  }
}

TEST_F(ViewRefresh, StarbaseOneStandsBesideThePlayerWithItsPicture) {
  game.view.ZRedraw();
  EXPECT_TRUE(mainWindow.starbaseSprites(1).visible());
  EXPECT_EQ(mainWindow.starbaseSprites(1).picture(), mainWindow.starbaseSprites(0).picture());
  EXPECT_DOUBLE_EQ(mainWindow.starbaseSprites(1).left(), 2400 + 50);
  EXPECT_DOUBLE_EQ(mainWindow.starbaseSprites(1).top(), 2280 + 100);
  EXPECT_DOUBLE_EQ(mainWindow.starbaseSprites(1).width(), 765);
  EXPECT_FALSE(mainWindow.planetSprites(1).visible());  // planet 1 at (5000, 50) lies out of range
}

TEST_F(ViewRefresh, ChangesVisibilityOnlyWhenItDiffersFromWhatWasApplied) {
  clearTheNeighbourhood();
  world.PlanetX[9] = 100;
  world.PlanetY[9] = 100;
  world.ShipX[9] = 200;
  world.ShipY[9] = 200;
  game.view.ZRedraw();
  ASSERT_TRUE(mainWindow.planetSprites(9).visible());
  ASSERT_TRUE(mainWindow.shipSprites(9).visible());
  // Hidden behind the refresh's back: it was applied as visible, so it is not shown again.
  mainWindow.planetSprites(9).setVisible(false);
  mainWindow.shipSprites(9).setVisible(false);
  game.view.ZRedraw();
  EXPECT_FALSE(mainWindow.planetSprites(9).visible());
  EXPECT_FALSE(mainWindow.shipSprites(9).visible());
  EXPECT_TRUE(world.PlanetWasVisible[9]);
  // Out of range and back: shown again.
  world.PlanetX[9] = world.ShipX[9] = 90000;
  game.view.ZRedraw();
  world.PlanetX[9] = world.ShipX[9] = 100;
  game.view.ZRedraw();
  EXPECT_TRUE(mainWindow.planetSprites(9).visible());
  EXPECT_TRUE(mainWindow.shipSprites(9).visible());
}

TEST_F(ViewRefresh, AnExplodingShipStaysShownAndAGoneShipIsHidden) {
  clearTheNeighbourhood();
  world.ShipX[8] = 300;
  world.ShipY[8] = 0;
  world.ShipDestroyed[8] = true;
  game.view.ZRedraw();
  EXPECT_TRUE(mainWindow.shipSprites(8).visible());
  world.ShipGone[8] = true;
  game.view.ZRedraw();
  EXPECT_FALSE(mainWindow.shipSprites(8).visible());
}

TEST_F(ViewRefresh, AShipThatLeavesTheViewCeasesFire) {
  clearTheNeighbourhood();
  world.ShipFiring[6] = true;
  mainWindow.fireTimers.load(6).start();
  game.view.ZRedraw();
  EXPECT_FALSE(world.ShipFiring[6]);
  EXPECT_FALSE(mainWindow.fireTimers.exists(6));
}

TEST_F(ViewRefresh, EndsWithAYieldThatHandlesDueTicks) {
  int lights = sensorsWindow.lightPosition;
  sim.block(150);  // the Sensors window's light and the ship step are due
  const int yields = sim.yieldCount();
  game.view.ZRedraw();
  EXPECT_GE(sim.yieldCount(), yields + 1);
  EXPECT_NE(sensorsWindow.lightPosition, lights);
}

TEST_F(ViewRefresh, ChartZoomChangeClearsAndRedrawsWhileDraggingOnlyRedraws) {
  clearTheNeighbourhood();
  world.ShipX[2] = 4000;
  world.ShipY[2] = 0;
  game.view.ZRedraw();
  ASSERT_EQ(chartColorAt(4000, 0), kRed);
  mainWindow.chartZoom.drag(80);
  EXPECT_EQ(world.ChartScale, 40);
  EXPECT_EQ(chartColorAt(4000, 0), kRed);
  mainWindow.chartZoom.setValue(80);
  EXPECT_EQ(world.ChartScale, 80);
  EXPECT_EQ(chartColorAt(4000, 0), kRed);
  EXPECT_FALSE(mainWindow.starChart.layer().drawn(static_cast<int>((4000.0 / 40 + 1567.5) / 15),
                                                  static_cast<int>(1567.5 / 15)));
}

// Counts what the refresh asks an adapter to repaint.
struct RepaintCounter : platform::ControlObserver {
  int changes = 0;
  int pixels = 0;
  void controlChanged(platform::Control&) override { ++changes; }
  void pixelChanged(platform::Control&, int, int, std::uint32_t) override { ++pixels; }
};

TEST_F(ViewRefresh, RepaintsOnlyWhatChanged) {
  clearTheNeighbourhood();
  world.ShipX[3] = 800;
  world.ShipY[3] = 0;
  world.PlanetX[5] = -900;
  world.PlanetY[5] = 300;
  game.view.ZRedraw();
  game.view.ZRedraw();
  RepaintCounter counter;
  std::vector<platform::Control*> watched = {&mainWindow.view, &mainWindow.starChart};
  for (int i = 1; i <= world.ShipCount; ++i) watched.push_back(&mainWindow.shipSprites(i));
  for (int i = 1; i <= world.PlanetCount; ++i) watched.push_back(&mainWindow.planetSprites(i));
  for (int i = 1; i <= world.BaseCount; ++i) watched.push_back(&mainWindow.starbaseSprites(i));
  for (platform::Control* control : watched) control->setObserver(&counter);

  // At rest: stars, starbases, planets and sprites are set again to what they show; only the
  // standing ship's chart point is erased and plotted again, one pixel twice.
  game.view.ZRedraw();
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(counter.pixels, 2);

  // A ship that moves far enough: its sprite moves, and its chart point leaves one pixel for
  // another.
  counter = RepaintCounter{};
  world.ShipX[3] = 1800;
  game.view.ZRedraw();
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(counter.pixels, 2);
}

}  // namespace
}  // namespace core
