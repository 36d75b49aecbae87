/*
 * Lays out the Planet dialog's controls from one table of rows, styles them, and registers the
 * clearing that runs when the window is unloaded. The list contents and the picture are set from
 * outside, by the transfers and DialogOpening.
 */
#include "cargo/planet_dialog.h"

#include "cargo/dialog_look.h"
#include "screens/layout_rows.h"

namespace cargo {

PlanetDialog::PlanetDialog(platform::Platform& platform) : Window(platform, "Form2") {
  setCaption("Planet");
  setRect({5715, 4830, 5025, 2415});
  setFrameStyle(platform::FrameStyle::kToolWindow);
  const screens::LayoutTable rows = {
      {.control = planetPicture, .rect = {105, 210, 1200, 1200}},
      {.control = holdList, .rect = {1365, 420, 2430, 645}, .tabIndex = 0},
      {.control = beamDownArrow,
       .rect = {3885, 630, 330, 435},
       .caption = kDownArrow,
       .font = &kArrowFont},
      {.control = planetCargoList, .rect = {1365, 1155, 2430, 645}, .tabIndex = 1},
      {.control = beamUpArrow,
       .rect = {3885, 1155, 330, 435},
       .caption = kUpArrow,
       .font = &kArrowFont},
  };
  screens::placeRows(*this, rows);
  // The box is 1200 twips square, or 80 pixels, and the catalogue's planets are all larger, PTyp0
  // being 1875 by 1890, so stretching shrinks them to fit.
  planetPicture.setStretch(true);
  for (platform::Label* arrow : {&beamDownArrow, &beamUpArrow}) dialogText(*arrow);
  // Closing destroys the dialog with its lists and picture: it comes back empty.
  onUnload = [this] {
    holdList.clear();
    planetCargoList.clear();
    planetPicture.setPicture({});
  };
}

}  // namespace cargo
