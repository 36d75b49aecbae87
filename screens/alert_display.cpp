/*
 * Copies an alert button's background colour to the frame's border, keeping its width.
 */
#include "screens/alert_display.h"

namespace screens {

void AlertDisplay::clickAlert(int k) {
  if (k < 0 || k >= static_cast<int>(alertButtons.size())) return;
  alertFrame.setBorder(alertButtons[static_cast<std::size_t>(k)].backColor(),
                       alertFrame.borderPixels());
}

void AlertDisplay::SetAlert(int x) {
  // An x of 3 gives -1, which clickAlert ignores.
  clickAlert(2 - x);
}

}  // namespace screens
