#include "screens/alert_display.h"

namespace screens {

void AlertDisplay::clickAlert(int k) {
  if (k < 0 || k >= static_cast<int>(Label2.size())) return;
  AlertState.setBorder(Label2[static_cast<std::size_t>(k)].backColor(), AlertState.borderPixels());
}

void AlertDisplay::SetAlert(int x) {
  clickAlert(2 - x);
}

}  // namespace screens
