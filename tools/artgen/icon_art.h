// The main window's icon: a starship over a blue emblem with a gold rim, in 16 colours.
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

QImage renderIcon(QSize size);

}  // namespace artgen
