// Vector drawings are painted larger and averaged down, which gives cleaner edges at sprite sizes
// than the painter's own antialiasing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>

namespace artgen {

// Runs `draw` on a black canvas whose coordinates are the picture's pixels, then shrinks it to
// `size`.
QImage drawSupersampled(QSize size, const std::function<void(QPainter&)>& draw);

}  // namespace artgen
