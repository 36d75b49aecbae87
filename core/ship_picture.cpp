#include "core/ship_picture.h"

#include "core/world.h"

namespace core {

platform::Picture ShipPicture(const screens::MainWindow& form1, int race, int heading) {
  switch (race) {
    case kFerengi:
      return form1.FS.picture(heading);
    case kCardassians:
      return form1.Cardi.picture(heading);
    case kKlingons:
      return form1.kling.picture(heading);
    case kRomulans:
      return form1.Romu.picture(heading);
    case kFederation:
      return form1.EP.picture(heading);
    default:
      return {};
  }
}

}  // namespace core
