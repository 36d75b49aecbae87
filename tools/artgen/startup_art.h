// The startup screen's background: stars, a ringed planet, the title, and pale sky behind the
// places where the screen writes its blue texts so they stay readable.
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

constexpr int kStartupColours = 256;

QImage renderStartup(QSize size);

}  // namespace artgen
