// The Sensors window's feed: what a click on a sprite of the view shows there, which object the
// window follows from then on, and what the other rules push into it, each push only while the
// window follows the object concerned.
#pragma once

#include <cstdint>

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "screens/sensors_window.h"

namespace core {

class SensorFeed {
 public:
  // The main window's sprites whose pictures the feed shows; it changes none of them.
  struct ShownSprites {
    const platform::Image& playerSprite;
    const platform::ControlSet<platform::Image>& shipSprites;
    const platform::ControlSet<platform::Image>& starbaseSprites;
    const platform::Image& noImage;
  };

  // Reads the readouts of the ships and of the player, keeps SensorTarget and fills the Sensors
  // window; a click on a planet stops the timer that ends the main window's Sensor click area.
  SensorFeed(const OtherShips& ships, const PlayerShip& player, std::int16_t& SensorTarget,
             ShownSprites sprites, platform::Timer& sensorAreaTimer,
             screens::SensorsWindow& sensorsWindow)
      : ships_(ships),
        player_(player),
        SensorTarget_(SensorTarget),
        sprites_(sprites),
        sensorAreaTimer_(sensorAreaTimer),
        sensorsWindow_(sensorsWindow) {}

  // Clicks on sprites of the view.
  void showShip(int i);
  void showOwnShip();
  void showStarbase(int k);
  void clickPlanet();

  // A ship's energy and damage readouts.
  void pushShipReadouts(int i);
  // The readouts of a ship that has just been destroyed.
  void pushShipDestroyed(int i);
  // A ship's picture, after it turned.
  void pushShipPicture(int i);
  // The player's readouts and picture.
  void pushOwnShipReadouts();
  void pushOwnShipPicture();

 private:
  const OtherShips& ships_;
  const PlayerShip& player_;
  std::int16_t& SensorTarget_;
  ShownSprites sprites_;
  platform::Timer& sensorAreaTimer_;
  screens::SensorsWindow& sensorsWindow_;
};

}  // namespace core
