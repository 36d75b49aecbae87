// The other ships: the step run at every tick of the ship step timer, and thrust (destruction,
// recovery by race, random speed and turns, movement, then the view refresh).
#pragma once

#include <vector>

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "screens/picture_store.h"

namespace core {

class SensorFeed;

class ViewRefresh;

class ShipStep {
 public:
  // The ships' sprites and explosion timers of the main window, and the pictures they take.
  struct ShipSprites {
    platform::ControlSet<platform::Image>& shipSprites;
    platform::ControlSet<platform::Timer>& explosionTimers;
    const screens::PictureStore& explosionPictures;
    const std::vector<screens::PictureStore>& shipPictureSets;
  };

  // Moves, recovers and destroys the other ships, with draws from Rnd; sets the pictures of
  // their sprites and loads the explosion timers of destroyed ones; then the view refresh.
  ShipStep(OtherShips& ships, platform::Random& Rnd, ShipSprites sprites, ViewRefresh& view,
           SensorFeed& sensors)
      : ships_(ships), Rnd_(Rnd), sprites_(sprites), view_(view), sensors_(sensors) {}

  // One ship step of ships 1 to ShipCount, ending with the view refresh.
  void step();

 private:
  void destroy(int i);
  void recover(int i);
  void maybeChangeSpeed(int i);
  // One random turn test: turns by `by` (+1 right, -1 left) when the draw hits.
  void maybeTurn(int i, int by);
  void move(int i);

  OtherShips& ships_;
  platform::Random& Rnd_;
  ShipSprites sprites_;
  ViewRefresh& view_;
  SensorFeed& sensors_;
};

}  // namespace core
