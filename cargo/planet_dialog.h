// The Planet dialog: the planet's picture, the player's hold above the planet's cargo,
// and two thick arrows that beam the selected item down to the planet or up into the hold.
// Its buttons and lists are served by the transfers; the dialog holds no goods of its own.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace cargo {

class PlanetDialog : public platform::Window {
 public:
  explicit PlanetDialog(platform::Platform& platform);

  platform::Image planetPicture{"Image1"};  // the planet's picture, stretched to its box
  platform::ListBox holdList{"Combo1"};
  platform::Label beamDownArrow{"Label2"};  // beams the selected hold item down
  platform::ListBox planetCargoList{"Combo2"};
  platform::Label beamUpArrow{"Label3"};  // beams the selected planet item up
};

}  // namespace cargo
