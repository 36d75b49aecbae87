// The picture of a ship of a race at a heading, from the race's picture set.
#pragma once

#include <vector>

#include "platform/picture.h"
#include "screens/picture_store.h"

namespace core {

// From the main window's picture sets by race code (ShipSets); the empty picture for a race
// code outside 0..4.
platform::Picture ShipPicture(const std::vector<screens::PictureStore>& ShipSets, int race,
                              int heading);

}  // namespace core
