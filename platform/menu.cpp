/*
 * Stores a menu entry's new caption before onCaptionChanged runs, so the callback reads the new
 * text, and passes clicks to onClick.
 */
#include "platform/menu.h"

#include <utility>

namespace platform {

MenuItem::MenuItem(std::string name, std::string caption, Shortcut shortcut)
    : name_(std::move(name)), caption_(std::move(caption)), shortcut_(shortcut) {}

void MenuItem::setCaption(std::string caption) {
  caption_ = std::move(caption);
  if (onCaptionChanged) onCaptionChanged();
}

void MenuItem::click() {
  if (onClick) onClick();
}

}  // namespace platform
