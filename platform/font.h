// The fonts the layouts name. The adapter maps each face to a real font.
#pragma once

namespace platform {

enum class FontFace {
  kSansSerif,   // the classic 8.25 pt dialog sans serif
  kSmallFonts,  // the tiny bitmap-style face of the bar numbers
  kSymbol,      // the symbol face of the crosshair and the thick arrows
};

struct Font {
  FontFace face = FontFace::kSansSerif;
  double points = 8.25;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
