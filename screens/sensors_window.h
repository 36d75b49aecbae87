// The Sensors window: the picture, class and race of the object the player last clicked, two
// bars for its energy and damage, and a running light along the bottom.
#pragma once

#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/value_bar.h"

namespace screens {

class SensorsWindow : public platform::Window {
 public:
  explicit SensorsWindow(platform::Platform& platform);

  // Sets the class and race texts for a ship of a race.
  void showShipClass(int race);
  // Shows the energy and damage of the object shown: each as its readout's number text and on
  // its bar, a value whose text is negative as 0.
  void showReadouts(double energy, double damage);

  platform::Image objectPicture{"Image1"};  // picture of the shown object, stretched
  platform::Label objectClass{"ShipName"};
  platform::Label objectRace{"Rasse"};         // race of the shown ship
  platform::DrawingArea barStrip{"Picture1"};  // the strip holding both bars
  platform::Shape energyFill{"Shape1"};
  platform::Shape damageFill{"Shape2"};
  // Both bars are out of 2000 across the strip; the damage bar's fill keeps whole twips.
  ValueBar energyBar{{.fill = energyFill, .frame = barStrip}};
  ValueBar damageBar{
      {.fill = damageFill, .frame = barStrip}, rulebook::kFullScale, ValueBar::Widths::kWholeTwips};
  std::array<platform::Shape, 10> lights{platform::Shape("Light", 0), platform::Shape("Light", 1),
                                         platform::Shape("Light", 2), platform::Shape("Light", 3),
                                         platform::Shape("Light", 4), platform::Shape("Light", 5),
                                         platform::Shape("Light", 6), platform::Shape("Light", 7),
                                         platform::Shape("Light", 8), platform::Shape("Light", 9)};
  // Hidden readouts: the values shown on the bars, as their number texts.
  platform::Label energyReadout{"ELev"};
  platform::Label damageReadout{"DLev"};
  platform::Timer lightTimer{"Timer1", 100, true};  // steps the running light

  // Position of the running light: 0 before the first step, then 1..10.
  std::int16_t lightPosition = 0;

 private:
  void placeElements();
  void stepLight();
};

}  // namespace screens
