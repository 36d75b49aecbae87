// The Planet dialog's planet. Its number is kept as the text of the main window's hidden label
// SetPlanetInfo, whose every assignment runs the planet list refresh; these two functions are
// the only places that write and read that text.
#pragma once

#include "numbers/numbers.h"
#include "platform/controls.h"

namespace cargo {

// Names the planet; the label's change handler then refreshes the Planet dialog's lists.
inline void setPlanetInfo(platform::Label& SetPlanetInfo, int planet) {
  SetPlanetInfo.setText(numbers::numberText(planet));
}

// The planet the label names. Before any planet was named it holds its layout text, which
// reads as 0: an entry of the cargo tables that no planet uses, so the lists stay empty.
inline int planetInfo(const platform::Label& SetPlanetInfo) {
  return numbers::textInteger(SetPlanetInfo.text());
}

}  // namespace cargo
