// Small helpers for building layouts: places in twips, fonts and colours used across windows.
#pragma once

#include "platform/controls.h"
#include "platform/font.h"

namespace screens {

inline void place(platform::Control& control, double left, double top, double width,
                  double height) {
  control.setRect(platform::Rect{left, top, width, height});
}

inline constexpr platform::Font kSmallFont{platform::FontFace::kSmallFonts, 6, false};
// The crosshair glyph's font.
inline constexpr platform::Font kCrosshairFont{platform::FontFace::kSymbol, 27.75, false};
// The crosshair glyph, drawn with the symbol face.
inline constexpr const char* kCrosshairGlyph = "\u2316";

}  // namespace screens
