// The Planet dialog (Form2): the planet's picture, the player's hold above the planet's cargo,
// and two thick arrows that beam the selected item down to the planet or up into the hold.
// Its buttons and lists are served by the transfers; the dialog holds no goods of its own.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace cargo {

class PlanetDialog : public platform::Window {
 public:
  explicit PlanetDialog(platform::Platform& platform);

  platform::Image Image1{"Image1"};    // the planet's picture, stretched to its box
  platform::ListBox Combo1{"Combo1"};  // the player's hold
  platform::Label Label2{"Label2"};    // the down arrow: beams the selected hold item down
  platform::ListBox Combo2{"Combo2"};  // the planet's cargo
  platform::Label Label3{"Label3"};    // the up arrow: beams the selected planet item up
};

}  // namespace cargo
