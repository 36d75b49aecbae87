// A window's layout as a table of rows: each control with its rectangle, caption, tab place and
// look, put into its container in the order of the rows, front to back.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/controls.h"
#include "platform/font.h"

namespace screens {

// A shape's outline: its colour and its width in pixels.
struct Outline {
  platform::Color color;
  int pixels = 1;
};

// A scroll bar's range and its steps.
struct ScrollRange {
  int min = 0;
  int max = 0;
  int smallChange = 1;
  int largeChange = 1;
};

// A field left out keeps the control's own default.
struct LayoutRow {
  platform::Control& control;
  platform::Rect rect = {};  // twips, in the container's inner area
  // A label's text, or the caption of a button, check box, option button or group box; none
  // when empty.
  std::string_view caption = {};
  // Place in the tab order; -1 for a control that takes no focus.
  int tabIndex = -1;
  // A label's font; the window's own font when null.
  const platform::Font* font = nullptr;
  // A label's text colour.
  std::optional<platform::Color> foreColor = {};
  // The background of a label, drawing area or group box.
  std::optional<platform::Color> backColor = {};
  // A label that shows its text only, over whatever lies behind it.
  bool transparent = false;
  std::optional<platform::Alignment> alignment = {};  // a label's text in its box
  bool autoSize = false;                              // a label sized to its text
  bool sunkenBorder = false;                          // a drawing area's border
  std::optional<Outline> border = {};                 // a shape's outline
  bool noBorder = false;                              // a shape drawn without an outline
  std::optional<platform::Color> fill = {};           // a shape's solid fill
  std::optional<ScrollRange> range = {};              // a scroll bar's range
  bool visible = true;
};

// The rows of one container, front to back.
using LayoutTable = std::initializer_list<LayoutRow>;

// Puts each row's control into the container with its rectangle, caption, tab place and look,
// behind the controls it holds already.
void placeRows(platform::Container& container, LayoutTable rows);

}  // namespace screens
