/*
 * Paints on an opaque black canvas of four times the width and height, then scales it down
 * smoothly.
 */
#include "tools/artgen/supersample.h"

namespace artgen {

QImage drawSupersampled(QSize size, const std::function<void(QPainter&)>& draw) {
  constexpr int kFactor = 4;
  QImage canvas(size * kFactor, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(kFactor, kFactor);
  draw(painter);
  // Painting has to finish before the canvas is read.
  painter.end();
  return canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace artgen
