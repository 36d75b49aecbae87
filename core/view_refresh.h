// The view refresh: the stars, the star chart, and every sprite in view placed around the
// player's fixed sprite, with the hostile ships in view reacting; and the star field's shifts
// when the player moves.
#pragma once

#include "core/game_rule.h"

namespace core {

class HostileShips;

class ViewRefresh : GameRule {
 public:
  ViewRefresh(GameContext& context, HostileShips& hostile) : GameRule(context), hostile_(hostile) {}

  void ZRedraw();
  // Shift every star by a distance on one axis, with wrap-around at the view's size.
  void XMovStars(double shift);
  void YMovStars(double shift);

  // The chart point of a world position.
  double chartX(double x) const;
  double chartY(double y) const;

 private:
  void placeSprite(platform::Image& sprite, double x, double y);
  void refreshChart();
  void refreshStarbases();
  void refreshPlanets();
  void refreshShips();

  HostileShips& hostile_;
};

}  // namespace core
