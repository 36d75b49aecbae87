/*
 * Checks the race code against the race table before using it as an index into the picture sets.
 */
#include "core/ship_picture.h"

#include "rulebook/races.h"

namespace core {

platform::Picture ShipPicture(const std::vector<screens::PictureStore>& ShipSets, int race,
                              int heading) {
  if (rulebook::raceRow(race) == nullptr) return {};
  return ShipSets[static_cast<std::size_t>(race)].picture(heading);
}

}  // namespace core
