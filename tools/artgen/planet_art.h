// Planet pictures: thirteen different worlds, each shaded as a lit sphere on black.
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

constexpr int kPlanetTypes = 13;

// World `type` (0 to kPlanetTypes - 1) centred in a picture of `size`, everything inside the box.
QImage renderPlanet(int type, QSize size);

}  // namespace artgen
