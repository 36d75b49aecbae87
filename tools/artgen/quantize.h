// Colour reduction for the pictures that must keep to a small palette (the 10 x 10 sprites and
// the icon at 16 colours, the startup screen at 256).
#pragma once

#include <QImage>

namespace artgen {

enum class Dither { None, FloydSteinberg };

// Reduces `image` to at most `maxColours` colours chosen by median cut and returns it as an 8-bit
// indexed image, which the PNG writer stores as a palette PNG.
QImage quantize(const QImage& image, int maxColours, Dither dither);

}  // namespace artgen
