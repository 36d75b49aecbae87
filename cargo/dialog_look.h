// What the two dialogs share in their look: the thick arrow glyphs and their font, and texts
// on the dialog colour.
#pragma once

#include "platform/controls.h"
#include "platform/font.h"

namespace cargo {

// The thick arrows, drawn with the symbol face.
inline constexpr platform::Font kArrowFont{platform::FontFace::kSymbol, 20.25, false};
inline constexpr const char* kDownArrow = "\u2B07";
inline constexpr const char* kUpArrow = "\u2B06";

// A label in black on the dialog colour, its text in the middle of its box.
inline void dialogText(platform::Label& label) {
  label.setBackColor(platform::colors::kControlFace);
  label.setForeColor(platform::colors::kBlack);
  label.setAlignment(platform::Alignment::kCenter);
}

}  // namespace cargo
