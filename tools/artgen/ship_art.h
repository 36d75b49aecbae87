// Ship pictures: one design turned to each of the eight headings.
#pragma once

#include <QImage>
#include <QSize>

#include "rulebook/limits.h"
#include "tools/artgen/ship_designs.h"

namespace artgen {

constexpr int kShipHeadings = rulebook::kHeadings;

// The ship turned to `heading` (heading h points h x 45 degrees clockwise from straight up),
// centred on black and filling `size`.
QImage renderShip(ShipDrawing draw, int heading, QSize size);

}  // namespace artgen
