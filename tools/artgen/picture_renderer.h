// Draws any picture of the catalogue by its key.
#pragma once

#include <QImage>

#include "assets/picture_catalog.h"

namespace artgen {

// The finished picture for `entry`, at its catalogue size in pixels times `scale` (2 for the
// sources of high-density screens). Throws for a key the generator has no drawing for.
QImage renderPicture(const assets::PictureEntry& entry, int scale = 1);

}  // namespace artgen
