#include "core/ship_picture.h"

#include "rulebook/races.h"

namespace core {

platform::Picture ShipPicture(const screens::MainWindow& form1, int race, int heading) {
  if (rulebook::raceRow(race) == nullptr) return {};
  return form1.ShipSets[static_cast<std::size_t>(race)].picture(heading);
}

}  // namespace core
