// The starbase picture: a station seen from above.
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

QImage renderStarbase(QSize size);

}  // namespace artgen
