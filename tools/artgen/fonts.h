// Fonts for lettering, loaded from the DejaVu files by path so every machine draws the same
// glyphs (package fonts-dejavu-core).
#pragma once

#include <QFont>

namespace artgen {

// DejaVu Sans at `pixelSize`, bold or not. Throws if the font file is missing.
QFont dejaVuSans(int pixelSize, bool bold);

}  // namespace artgen
