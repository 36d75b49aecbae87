// The picture of a ship of a race at a heading, from the race's picture set.
#pragma once

#include "platform/picture.h"
#include "screens/main_window.h"

namespace core {

// The empty picture for a race code outside 0..4.
platform::Picture ShipPicture(const screens::MainWindow& form1, int race, int heading);

}  // namespace core
