// A window's layout as a table of rows: each control with its rectangle, its caption, its
// place in the tab order and its font.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/control.h"
#include "platform/font.h"
#include "platform/window.h"

namespace screens {

struct LayoutRow {
  platform::Control& control;
  platform::Rect rect;  // twips, in the window's client area
  // A button's caption or a label's text; none when empty.
  std::string_view caption = {};
  // Place in the tab order; -1 for a control that takes no focus.
  int tabIndex = -1;
  // A label's font; the window's own font when null.
  const platform::Font* font = nullptr;
};

// Puts each row's control into the window with its rectangle, caption, tab place and font.
// Rows come front to back.
void placeRows(platform::Window& window, std::initializer_list<LayoutRow> rows);

}  // namespace screens
