#include "tools/artgen/starbase_art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/artgen/supersample.h"

namespace artgen {
namespace {

const QColor kMetalLight(0xd8, 0xe0, 0xea);
const QColor kMetal(0x8a, 0x96, 0xa6);
const QColor kMetalDark(0x48, 0x52, 0x60);
const QColor kWindow(0xff, 0xe4, 0x8a);

// Docking arms reach out left and right, solar masts up and down; the ring sits on spokes
// around the domed hub.
void drawStation(QPainter& painter, QSizeF size) {
  const QPointF centre(size.width() / 2, size.height() / 2);
  const double ringRadius = 14.5;

  painter.save();
  painter.translate(centre);
  // Masts with solar panels.
  for (int side : {-1, 1}) {
    painter.fillRect(QRectF(-0.8, side > 0 ? 14 : -21.5, 1.6, 7.5), kMetal);
    for (double panelY : {17.5, 20.5}) {
      const QRectF panel(-6.5, side * panelY - 1.1, 13, 2.2);
      painter.fillRect(panel, QColor(0x2a, 0x4c, 0x8c));
      painter.fillRect(QRectF(-0.3, side * panelY - 1.1, 0.6, 2.2), kMetalDark);
    }
  }
  // Docking arms with a pod at each end.
  for (int side : {-1, 1}) {
    painter.fillRect(QRectF(side > 0 ? 14 : -23, -1.1, 9, 2.2), kMetal);
    const QRectF pod(side > 0 ? 21 : -25, -3, 4, 6);
    QLinearGradient podShade(pod.topLeft(), pod.bottomRight());
    podShade.setColorAt(0, kMetalLight);
    podShade.setColorAt(1, kMetalDark);
    painter.setBrush(podShade);
    painter.drawRoundedRect(pod, 1.2, 1.2);
  }
  // Spokes.
  painter.setPen(QPen(kMetal, 1.6));
  for (int i = 0; i < 4; ++i) {
    const double angle = (45 + 90 * i) * std::numbers::pi / 180;
    painter.drawLine(QPointF(0, 0),
                     QPointF(ringRadius * std::cos(angle), ringRadius * std::sin(angle)));
  }
  // The habitat ring, lit from the upper left, with a band of windows.
  QConicalGradient ringShade(0, 0, 135);
  ringShade.setColorAt(0, kMetalLight);
  ringShade.setColorAt(0.5, kMetalDark);
  ringShade.setColorAt(1, kMetalLight);
  painter.setPen(QPen(QBrush(ringShade), 4.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), ringRadius, ringRadius);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 24; ++i) {
    if (i % 6 == 0) continue;  // leave gaps where the spokes meet the ring
    const double angle = (15 * i + 7.5) * std::numbers::pi / 180;
    painter.setBrush(kWindow);
    painter.drawEllipse(QPointF(ringRadius * std::cos(angle), ringRadius * std::sin(angle)), 0.55,
                        0.55);
  }
  // Hub and dome.
  QRadialGradient hubShade(QPointF(-2.5, -2.5), 9);
  hubShade.setColorAt(0, kMetalLight);
  hubShade.setColorAt(1, kMetalDark);
  painter.setBrush(hubShade);
  painter.drawEllipse(QPointF(0, 0), 6.5, 6.5);
  QRadialGradient dome(QPointF(-1, -1), 4);
  dome.setColorAt(0, QColor(0xf0, 0xfa, 0xff));
  dome.setColorAt(1, QColor(0x4a, 0x8c, 0xd0));
  painter.setBrush(dome);
  painter.drawEllipse(QPointF(0, 0), 3.2, 3.2);
  for (int i = 0; i < 8; ++i) {
    const double angle = 45 * i * std::numbers::pi / 180;
    painter.setBrush(kWindow);
    painter.drawEllipse(QPointF(5 * std::cos(angle), 5 * std::sin(angle)), 0.5, 0.5);
  }
  // Navigation lights: red to port, green to starboard, white on the mast tips.
  painter.setBrush(QColor(0xff, 0x30, 0x20));
  painter.drawEllipse(QPointF(-24.2, 0), 1.1, 1.1);
  painter.setBrush(QColor(0x30, 0xff, 0x50));
  painter.drawEllipse(QPointF(24.2, 0), 1.1, 1.1);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(0, -21.6), 0.9, 0.9);
  painter.drawEllipse(QPointF(0, 21.6), 0.9, 0.9);
  painter.restore();
}

}  // namespace

QImage renderStarbase(QSize size) {
  return drawSupersampled(size, [&](QPainter& painter) { drawStation(painter, QSizeF(size)); });
}

}  // namespace artgen
