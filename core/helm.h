// The helm: the keys of the main window (turns, thrust steps, speed keys, and the modifiers
// that steer the crosshairs), the speed panel with its sliders, the speed readout, and the
// auto-activate option kept in the settings store.
#pragma once

#include <vector>

#include "core/world.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "screens/picture_store.h"

namespace core {

class PlayerStatus;
class SensorFeed;
class ShipStep;
class ViewRefresh;
class Weapons;

class Helm {
 public:
  // The main window's parts the helm works and reads.
  struct Parts {
    platform::Timer& shipStepTimer;
    platform::Image& playerSprite;
    const std::vector<screens::PictureStore>& shipPictureSets;
    platform::DrawingArea& view;
    platform::DrawingArea& chart;
    platform::Label& speedReadout;
    // The speed as a number, hidden, as the window has always kept it.
    platform::Label& speedCopy;
    platform::OptionButton& impulseOption;
    const platform::ScrollBar& impulseSlider;
    platform::OptionButton& warpOption;
    const platform::ScrollBar& warpSlider;
    const platform::CheckBox& autoActivateBox;
  };

  // Turns the player's ship, owns its speed and moves it, each thrust step at a cost in energy
  // taken through the player's status; keeps the AutoActivate option, also in the platform's
  // settings store; works the speed panel and readout, the player's chart point and sprite, and
  // holds the ship step timer during a thrust step.
  Helm(PlayerShip& player, bool& AutoActivate, platform::Platform& platform, Parts parts,
       ViewRefresh& view, ShipStep& ships, Weapons& weapons, SensorFeed& sensors,
       PlayerStatus& status)
      : player_(player),
        AutoActivate_(AutoActivate),
        platform_(platform),
        parts_(parts),
        view_(view),
        ships_(ships),
        weapons_(weapons),
        sensors_(sensors),
        status_(status) {}

  // The view's KeyDown: one key-down of the main window with its modifier state.
  void KeyDown(int keyCode, int shift);
  // The one way the player's speed changes: the new speed, shown on the readout.
  void setSpeed(int speed);
  // A slider of the speed panel changed its value, or took the focus.
  void impulseChanged();
  void warpChanged();
  // The Activate button.
  void activate();
  // The auto-activate box was clicked.
  void autoActivateClicked();

 private:
  // A forward (+1) or reverse (-1) thrust step.
  void thrust(int direction);
  // Rebuilds the readout from the speed.
  void showSpeed();
  void sliderChanged(platform::OptionButton& option, int speed);

  PlayerShip& player_;
  bool& AutoActivate_;
  platform::Platform& platform_;
  Parts parts_;
  ViewRefresh& view_;
  ShipStep& ships_;
  Weapons& weapons_;
  SensorFeed& sensors_;
  PlayerStatus& status_;
};

}  // namespace core
