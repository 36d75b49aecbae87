/*
 * Redraws the view around the player's sprite, which stays put while everything else is placed
 * relative to it. The star arrays carry both the current and the previous position, so a redraw
 * can erase the old points before plotting the new ones; the chart does the same for ships with
 * their last charted position. Ships coming into or leaving view also start or stop their hostile
 * behaviour here, so a refresh changes game state as well as the picture.
 */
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
  parts_.panels.applyShieldsRule();
  platform::DrawingArea& view = parts_.view;
  for (int i = 1; i <= StarField::StarCount; ++i) {
    // Index 2 is the position before the last shift; blacking it out first lets a star that has
    // not moved be plotted again.
    view.plot(stars_.StarX[i][2], stars_.StarY[i][2], kBlack);
    view.plot(stars_.StarX[i][1], stars_.StarY[i][1], kWhite);
  }
  if (parts_.panels.ChartOn) refreshChart();
  refreshStarbases();
  refreshPlanets();
  refreshShips();
  platform_.yield();
}

double ViewRefresh::chartX(double x) const {
  // World position 0 lies at the chart's centre; at a scale of 40, x = 4000 is charted 100 to its
  // right.
  return x / ChartScale_ + parts_.chart.width() / 2;
}

double ViewRefresh::chartY(double y) const {
  return y / ChartScale_ + parts_.chart.height() / 2;
}

void ViewRefresh::refreshChart() {
  platform::DrawingArea& chart = parts_.chart;
  for (int i = 1; i <= bases_.BaseCount; ++i) {
    chart.plot(chartX(bases_.BaseX[i]), chartY(bases_.BaseY[i]), kYellow);
  }
  for (int i = 1; i <= planets_.PlanetCount; ++i) {
    chart.plot(chartX(planets_.PlanetX[i]), chartY(planets_.PlanetY[i]), kGreen);
  }
  for (int i = 1; i <= ships_.ShipCount; ++i) {
    // The old point is erased before the destroyed test, so a destroyed ship vanishes from the
    // chart. The previous position changes only here, and so still marks the last plotted point
    // after the chart has been off.
    chart.plot(chartX(ships_.ShipPrevX[i]), chartY(ships_.ShipPrevY[i]), kBlack);
    ships_.ShipPrevX[i] = ships_.ShipX[i];
    ships_.ShipPrevY[i] = ships_.ShipY[i];
    if (ships_.ShipDestroyed[i]) continue;
    // A code outside the race table is not charted.
    if (const rulebook::RaceRow* race = rulebook::raceRow(ships_.ShipRace[i])) {
      chart.plot(chartX(ships_.ShipX[i]), chartY(ships_.ShipY[i]), race->chartColor);
    }
  }
}

void ViewRefresh::placeSprite(platform::Image& sprite, double x, double y) {
  // World and view distances are the same size: an object 300 right of the player is placed 300
  // right of the player's sprite.
  sprite.setTop(parts_.playerSprite.top() + (y - player_.PlayerY));
  sprite.setLeft(parts_.playerSprite.left() + (x - player_.PlayerX));
}

void ViewRefresh::refreshStarbases() {
  for (int i = 1; i <= bases_.BaseCount; ++i)
    parts_.starbaseSprites(i).setPicture(parts_.starbaseSprites(0).picture());
  for (int i = 1; i <= bases_.BaseCount; ++i) {
    platform::Image& base = parts_.starbaseSprites(i);
    if (inView(bases_.BaseX[i], bases_.BaseY[i], player_.PlayerX, player_.PlayerY)) {
      base.setVisible(true);
      placeSprite(base, bases_.BaseX[i], bases_.BaseY[i]);
    } else {
      base.setVisible(false);
    }
  }
}

void ViewRefresh::refreshPlanets() {
  for (int i = 1; i <= planets_.PlanetCount; ++i) {
    planets_.PlanetVisible[i] =
        inView(planets_.PlanetX[i], planets_.PlanetY[i], player_.PlayerX, player_.PlayerY);
    platform::Image& planet = parts_.planetSprites(i);
    // The sprite's visibility is set only when it changes, while a planet in view is placed again
    // at every refresh.
    if (planets_.PlanetVisible[i] != planets_.PlanetWasVisible[i]) {
      planet.setVisible(planets_.PlanetVisible[i]);
    }
    if (planets_.PlanetVisible[i]) placeSprite(planet, planets_.PlanetX[i], planets_.PlanetY[i]);
    planets_.PlanetWasVisible[i] = planets_.PlanetVisible[i];
  }
}

void ViewRefresh::refreshShips() {
  // Noted once: a reaction during the loop does not change which ships react.
  const bool crosshairShown = parts_.phaserCrosshair.visible();
  for (int i = 1; i <= ships_.ShipCount; ++i) {
    if (inView(ships_.ShipX[i], ships_.ShipY[i], player_.PlayerX, player_.PlayerY)) {
      // An exploding ship stays visible; it is hidden once ShipGone is set, after its last
      // explosion frame.
      ships_.ShipVisible[i] = !ships_.ShipGone[i];
      // While the phaser crosshair is shown, ships in view react whatever their race's attitude.
      if (ships_.RaceState[ships_.ShipRace[i]] == Attitude::kAtWar || crosshairShown) {
        hostile_.HostileReaction(i);
      }
      placeSprite(parts_.shipSprites(i), ships_.ShipX[i], ships_.ShipY[i]);
    } else {
      hostile_.CeaseFire(i);
      ships_.ShipVisible[i] = false;
    }
    if (ships_.ShipVisible[i] != ships_.ShipWasVisible[i]) {
      parts_.shipSprites(i).setVisible(ships_.ShipVisible[i]);
      ships_.ShipWasVisible[i] = ships_.ShipVisible[i];
    }
  }
}

namespace {

// Shifts one axis of every star, with wrap-around at the view's size: the current position
// becomes the previous one.
void shiftStars(Table<std::array<std::int16_t, 3>, 50>& stars, double shift, float size) {
  // With a size of 5000, a star at 4900 shifted by 200 reaches 5100 and wraps to 100; one at -50
  // wraps to 4950. The size is added or subtracted once, so a shift must not exceed it.
  for (int i = 1; i <= StarField::StarCount; ++i) {
    stars[i][2] = stars[i][1];
    stars[i][1] = toInt16(stars[i][1] + shift);
    if (stars[i][1] > size) stars[i][1] = toInt16(stars[i][1] - size);
    if (stars[i][1] < 0) stars[i][1] = toInt16(stars[i][1] + size);
  }
}

}  // namespace

// Goes together with YMovStars, even for a shift of 0 on one axis: each updates the previous
// position of its own axis only, and the redraw erases at the pair.
void ViewRefresh::XMovStars(double shift) {
  shiftStars(stars_.StarX, shift, stars_.ViewWidth);
}

void ViewRefresh::YMovStars(double shift) {
  shiftStars(stars_.StarY, shift, stars_.ViewHeight);
}

}  // namespace core
