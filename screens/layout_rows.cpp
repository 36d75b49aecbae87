#include "screens/layout_rows.h"

#include <string>

#include "platform/controls.h"

namespace screens {

void placeRows(platform::Window& window, std::initializer_list<LayoutRow> rows) {
  for (const LayoutRow& row : rows) {
    platform::Control& control = row.control;
    control.setRect(row.rect);
    control.setTabIndex(row.tabIndex);
    if (control.kind() == platform::ControlKind::kButton && !row.caption.empty()) {
      static_cast<platform::Button&>(control).setCaption(std::string(row.caption));
    }
    if (control.kind() == platform::ControlKind::kLabel) {
      auto& label = static_cast<platform::Label&>(control);
      if (!row.caption.empty()) label.initText(std::string(row.caption));
      if (row.font != nullptr) label.setFont(*row.font);
    }
    window.add(control);
  }
}

}  // namespace screens
