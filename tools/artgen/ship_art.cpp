#include "tools/artgen/ship_art.h"

#include <algorithm>

#include "tools/artgen/supersample.h"

namespace artgen {

QImage renderShip(ShipDrawing draw, int heading, QSize size) {
  return drawSupersampled(size, [&](QPainter& painter) {
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    // The y axis points down, so a positive angle turns clockwise on screen.
    painter.rotate(heading * 45.0);
    const double radius = std::min(size.width(), size.height()) / 2.0;
    painter.scale(radius, radius);
    draw(painter);
  });
}

}  // namespace artgen
