// The helm: the keys of the main window (turns, thrust steps, speed keys, and the modifiers
// that steer the crosshairs), the speed panel with its sliders, the speed readout, and the
// auto-activate option kept in the settings store.
#pragma once

#include "core/world.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "screens/main_window.h"

namespace core {

class SensorFeed;
class ShipStep;
class ViewRefresh;
class Weapons;

class Helm {
 public:
  // Turns the player's ship, sets its speed and moves it, each thrust step at a cost in energy;
  // keeps the AutoActivate option, also in the platform's settings store; works the main
  // window's speed panel and readout, the player's chart point and sprite, and holds Timer2
  // during a thrust step.
  Helm(PlayerShip& player, bool& AutoActivate, platform::Platform& platform,
       screens::MainWindow& Form1, ViewRefresh& view, ShipStep& ships, Weapons& weapons,
       SensorFeed& sensors)
      : player_(player),
        AutoActivate_(AutoActivate),
        platform_(platform),
        Form1_(Form1),
        view_(view),
        ships_(ships),
        weapons_(weapons),
        sensors_(sensors) {}

  // The view's KeyDown: one key-down of the main window with its modifier state.
  void KeyDown(int keyCode, int shift);
  // Label1's Change: rebuilds the readout Label4 from the speed in Label1.
  void showSpeed();
  // A slider of the speed panel changed its value, or took the focus.
  void impulseChanged();
  void warpChanged();
  // Activate (Command1).
  void activate();
  // The auto-activate box (Check1) was clicked.
  void autoActivateClicked();

 private:
  // A forward (+1) or reverse (-1) thrust step.
  void thrust(int direction);
  // A new Speed, handed to the readout's setter.
  void setSpeed(int speed);
  void sliderChanged(platform::OptionButton& option, int speed);

  PlayerShip& player_;
  bool& AutoActivate_;
  platform::Platform& platform_;
  screens::MainWindow& Form1_;
  ViewRefresh& view_;
  ShipStep& ships_;
  Weapons& weapons_;
  SensorFeed& sensors_;
};

}  // namespace core
