/*
 * Turns layout rows into placed controls. For each row, placeRows sets the rectangle and tab
 * place, has applyLook pass the control to the helper for its type, and then adds it to the
 * container. The helpers call a setter only for what the row gives, so the rest of a control's
 * look stays as it was.
 */
#include "screens/layout_rows.h"

#include <string>

namespace screens {
namespace {

void applyLabelLook(platform::Label& label, const LayoutRow& row) {
  // An empty caption leaves the text alone, so a row cannot clear one set earlier.
  if (!row.caption.empty()) label.initText(std::string(row.caption));
  if (row.font != nullptr) label.setFont(*row.font);
  if (row.foreColor) label.setForeColor(*row.foreColor);
  if (row.backColor) label.setBackColor(*row.backColor);
  if (row.transparent) label.setTransparent(true);
  if (row.alignment) label.setAlignment(*row.alignment);
  // Comes after the text and font, which the measured size depends on.
  if (row.autoSize) label.setAutoSize(true);
}

void applyShapeLook(platform::Shape& shape, const LayoutRow& row) {
  if (row.border) shape.setBorder(row.border->color, row.border->pixels);
  if (row.noBorder) shape.setNoBorder();
  if (row.fill) shape.setFill(*row.fill);
}

void applyDrawingAreaLook(platform::DrawingArea& area, const LayoutRow& row) {
  if (row.backColor) area.setBackColor(*row.backColor);
  // After the rectangle: the border fits the area's layer to its inner size.
  if (row.sunkenBorder) area.setSunkenBorder(true);
}

void applyGroupBoxLook(platform::GroupBox& group, const LayoutRow& row) {
  if (!row.caption.empty()) group.setCaption(std::string(row.caption));
  if (row.backColor) group.setBackColor(*row.backColor);
}

template <typename Captioned>
void applyCaption(Captioned& control, const LayoutRow& row) {
  if (!row.caption.empty()) control.setCaption(std::string(row.caption));
}

void applyRange(platform::ScrollBar& bar, const LayoutRow& row) {
  // A row that gives only a max of 9 passes 0, 9, 1, 1.
  if (row.range) {
    bar.setRange(row.range->min, row.range->max, row.range->smallChange, row.range->largeChange);
  }
}

void applyLook(platform::Control& control, const LayoutRow& row) {
  using platform::OneOf;
  // The control's own type picks the handler, and fields that handler does not read have no
  // effect, such as a font on a button's row.
  control.visit(platform::Overloaded{
      [&](platform::Label& label) { applyLabelLook(label, row); },
      [&](platform::Shape& shape) { applyShapeLook(shape, row); },
      [&](platform::DrawingArea& area) { applyDrawingAreaLook(area, row); },
      [&](platform::GroupBox& group) { applyGroupBoxLook(group, row); },
      [&](OneOf<platform::Button, platform::CheckBox, platform::OptionButton> auto& captioned) {
        applyCaption(captioned, row);
      },
      [&](platform::ScrollBar& bar) { applyRange(bar, row); },
      // Their look comes from the code that fills them: pictures, entries, intervals.
      [](OneOf<platform::Image, platform::ListBox, platform::Timer, platform::Window> auto&) {},
  });
}

}  // namespace

void placeRows(platform::Container& container, LayoutTable rows) {
  for (const LayoutRow& row : rows) {
    platform::Control& control = row.control;
    control.setRect(row.rect);
    // Set even when the row leaves it out: the default -1 replaces an earlier place and keeps the
    // control out of the tab order.
    control.setTabIndex(row.tabIndex);
    applyLook(control, row);
    // Only hides; a control hidden beforehand is not shown by a row.
    if (!row.visible) control.setVisible(false);
    container.add(control);
  }
}

}  // namespace screens
