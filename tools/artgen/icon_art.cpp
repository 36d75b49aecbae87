/*
 * Paints an emblem in layers, from the disc up to the ship, and reduces the result to 16 colours.
 */
#include "tools/artgen/icon_art.h"

#include <QRadialGradient>
#include <algorithm>

#include "tools/artgen/quantize.h"
#include "tools/artgen/ship_designs.h"
#include "tools/artgen/supersample.h"

namespace artgen {

QImage renderIcon(QSize size) {
  const QImage drawn = drawSupersampled(size, [&](QPainter& painter) {
    // The shorter side sets the scale, so the emblem stays round: 64 by 48 gives half = 24 and a
    // scale of 1.5. The rim reaches 14.8 + 0.8 = 15.6 units, just inside the 16 available.
    const double half = std::min(size.width(), size.height()) / 2.0;
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.scale(half / 16, half / 16);  // draw on a 32-unit emblem whatever the size

    QRadialGradient sky(QPointF(-5, -6), 22);
    sky.setColorAt(0, QColor(0x3a, 0x70, 0xe0));
    sky.setColorAt(1, QColor(0x06, 0x10, 0x38));
    painter.setBrush(sky);
    painter.setPen(QPen(QColor(0xf2, 0xc2, 0x40), 1.6));
    painter.drawEllipse(QPointF(0, 0), 14.8, 14.8);

    painter.setPen(QPen(QColor(0xff, 0x9a, 0x30), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // runs from 200 to 340 degrees, along the ellipse's lower side.
    painter.drawArc(QRectF(-13, -6, 26, 12), 200 * 16, 140 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{-8, -11.5},
                                   {-7.4, -9.6},
                                   {-5.5, -9},
                                   {-7.4, -8.4},
                                   {-8, -6.5},
                                   {-8.6, -8.4},
                                   {-10.5, -9},
                                   {-8.6, -9.6}}));

    painter.save();
    painter.rotate(45);
    painter.scale(11.5, 11.5);
    shipDrawingFor("EP")(painter);
    painter.restore();
  });
  return quantize(drawn, 16, Dither::None);
}

}  // namespace artgen
