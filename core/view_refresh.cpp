#include "core/view_refresh.h"

#include "core/hostile_ships.h"
#include "numbers/numbers.h"

namespace core {

using numbers::inView;
using numbers::toInt16;

using platform::colors::kBlack;
using platform::colors::kGreen;
using platform::colors::kWhite;
using platform::colors::kYellow;

void ViewRefresh::ZRedraw() {
  Form1.applyShieldsRule();
  platform::DrawingArea& view = Form1.Picture1;
  for (int i = 1; i <= World::StarCount; ++i) {
    view.plot(world.StarX[i][2], world.StarY[i][2], kBlack);
    view.plot(world.StarX[i][1], world.StarY[i][1], kWhite);
  }
  if (Form1.ChartOn) refreshChart();
  refreshStarbases();
  refreshPlanets();
  refreshShips();
  platform.yield();
}

double ViewRefresh::chartX(double x) const {
  return x / world.ChartScale + Form1.Picture2.width() / 2;
}

double ViewRefresh::chartY(double y) const {
  return y / world.ChartScale + Form1.Picture2.height() / 2;
}

void ViewRefresh::refreshChart() {
  platform::DrawingArea& chart = Form1.Picture2;
  for (int i = 1; i <= world.BaseCount; ++i) {
    chart.plot(chartX(world.BaseX[i]), chartY(world.BaseY[i]), kYellow);
  }
  for (int i = 1; i <= world.PlanetCount; ++i) {
    chart.plot(chartX(world.PlanetX[i]), chartY(world.PlanetY[i]), kGreen);
  }
  for (int i = 1; i <= world.ShipCount; ++i) {
    chart.plot(chartX(world.ShipPrevX[i]), chartY(world.ShipPrevY[i]), kBlack);
    world.ShipPrevX[i] = world.ShipX[i];
    world.ShipPrevY[i] = world.ShipY[i];
    if (world.ShipDestroyed[i]) continue;
    // A code outside the race table is not charted.
    if (const rulebook::RaceRow* race = rulebook::raceRow(world.ShipRace[i])) {
      chart.plot(chartX(world.ShipX[i]), chartY(world.ShipY[i]), race->chartColor);
    }
  }
}

void ViewRefresh::placeSprite(platform::Image& sprite, double x, double y) {
  sprite.setTop(Form1.EP8.top() + (y - world.PlayerY));
  sprite.setLeft(Form1.EP8.left() + (x - world.PlayerX));
}

void ViewRefresh::refreshStarbases() {
  for (int i = 1; i <= world.BaseCount; ++i) Form1.RB(i).setPicture(Form1.RB(0).picture());
  for (int i = 1; i <= world.BaseCount; ++i) {
    platform::Image& base = Form1.RB(i);
    if (inView(world.BaseX[i], world.BaseY[i], world.PlayerX, world.PlayerY)) {
      base.setVisible(true);
      placeSprite(base, world.BaseX[i], world.BaseY[i]);
    } else {
      base.setVisible(false);
    }
  }
}

void ViewRefresh::refreshPlanets() {
  for (int i = 1; i <= world.PlanetCount; ++i) {
    world.PlanetVisible[i] =
        inView(world.PlanetX[i], world.PlanetY[i], world.PlayerX, world.PlayerY);
    platform::Image& planet = Form1.Planet(i);
    if (world.PlanetVisible[i] != world.PlanetWasVisible[i]) {
      planet.setVisible(world.PlanetVisible[i]);
    }
    if (world.PlanetVisible[i]) placeSprite(planet, world.PlanetX[i], world.PlanetY[i]);
    world.PlanetWasVisible[i] = world.PlanetVisible[i];
  }
}

void ViewRefresh::refreshShips() {
  // Noted once: a reaction during the loop does not change which ships react.
  const bool crosshairShown = Form1.Target.visible();
  for (int i = 1; i <= world.ShipCount; ++i) {
    if (inView(world.ShipX[i], world.ShipY[i], world.PlayerX, world.PlayerY)) {
      world.ShipVisible[i] = !world.ShipGone[i];
      if (world.RaceState[world.ShipRace[i]] == Attitude::kAtWar || crosshairShown) {
        hostile_.HostileReaction(i);
      }
      placeSprite(Form1.FSA(i), world.ShipX[i], world.ShipY[i]);
    } else {
      hostile_.CeaseFire(i);
      world.ShipVisible[i] = false;
    }
    if (world.ShipVisible[i] != world.ShipWasVisible[i]) {
      Form1.FSA(i).setVisible(world.ShipVisible[i]);
      world.ShipWasVisible[i] = world.ShipVisible[i];
    }
  }
}

namespace {

// Shifts one axis of every star, with wrap-around at the view's size: the current position
// becomes the previous one.
void shiftStars(Table<std::array<std::int16_t, 3>, 50>& stars, double shift, float size) {
  for (int i = 1; i <= World::StarCount; ++i) {
    stars[i][2] = stars[i][1];
    stars[i][1] = toInt16(stars[i][1] + shift);
    if (stars[i][1] > size) stars[i][1] = toInt16(stars[i][1] - size);
    if (stars[i][1] < 0) stars[i][1] = toInt16(stars[i][1] + size);
  }
}

}  // namespace

void ViewRefresh::XMovStars(double shift) {
  shiftStars(world.StarX, shift, world.ViewWidth);
}

void ViewRefresh::YMovStars(double shift) {
  shiftStars(world.StarY, shift, world.ViewHeight);
}

}  // namespace core
