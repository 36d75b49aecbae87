// The view refresh: the stars, the star chart, and every sprite in view placed around the
// player's fixed sprite, with the hostile ships in view reacting; and the star field's shifts
// when the player moves.
#pragma once

#include <cstdint>

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "screens/panel_area.h"

namespace core {

class HostileShips;

class ViewRefresh {
 public:
  // The main window's parts the view refresh draws on and places.
  struct Parts {
    screens::PanelArea& panels;
    platform::DrawingArea& view;
    platform::DrawingArea& chart;
    const platform::Image& playerSprite;
    platform::ControlSet<platform::Image>& starbaseSprites;
    platform::ControlSet<platform::Image>& planetSprites;
    platform::ControlSet<platform::Image>& shipSprites;
    const platform::Label& phaserCrosshair;
  };

  // Shifts and plots the stars; reads where the player, the starbases, the planets and the
  // ships are and notes which are in view and where each ship was charted; draws on the main
  // window's view and chart at ChartScale and places its sprites; lets the hostile ships react,
  // then yields.
  ViewRefresh(StarField& stars, Planets& planets, const Starbases& bases, OtherShips& ships,
              const PlayerShip& player, const std::int16_t& ChartScale,
              platform::Platform& platform, Parts parts, HostileShips& hostile)
      : stars_(stars),
        planets_(planets),
        bases_(bases),
        ships_(ships),
        player_(player),
        ChartScale_(ChartScale),
        platform_(platform),
        parts_(parts),
        hostile_(hostile) {}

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

  StarField& stars_;
  Planets& planets_;
  const Starbases& bases_;
  OtherShips& ships_;
  const PlayerShip& player_;
  const std::int16_t& ChartScale_;
  platform::Platform& platform_;
  Parts parts_;
  HostileShips& hostile_;
};

}  // namespace core
