#include "platform/input.h"

#include "platform/controls.h"
#include "platform/keys.h"

namespace platform {
namespace {

template <typename Handler>
void deliverKey(Window& window, int keyCode, int shift, KeyHandler Window::*preview,
                Handler DrawingArea::*handler) {
  if (window.keyPreview() && window.*preview) {
    (window.*preview)(keyCode, shift);
    if (keyCode == 0) return;
  }
  Control* focused = window.focused();
  if (focused == nullptr || focused->kind() != ControlKind::kDrawingArea) return;
  auto& area = static_cast<DrawingArea&>(*focused);
  if (area.*handler) (area.*handler)(keyCode, shift);
}

bool movesFocus(int keyCode, int shift) {
  return keyCode == keys::kTab && (shift & ~modifiers::kShift) == 0;
}

bool takesClicks(const Control& control) {
  switch (control.kind()) {
    case ControlKind::kLabel: {
      const auto& label = static_cast<const Label&>(control);
      return label.onClick || label.onDblClick;
    }
    case ControlKind::kImage: {
      const auto& image = static_cast<const Image&>(control);
      return image.onClick || image.onDblClick;
    }
    default:
      return false;
  }
}

}  // namespace

void deliverKeyDown(Window& window, int keyCode, int shift) {
  if (movesFocus(keyCode, shift)) {
    window.tabFocus(shift == 0);
    return;
  }
  deliverKey(window, keyCode, shift, &Window::onKeyDown, &DrawingArea::onKeyDown);
}

void deliverKeyUp(Window& window, int keyCode, int shift) {
  if (movesFocus(keyCode, shift)) return;
  deliverKey(window, keyCode, shift, &Window::onKeyUp, &DrawingArea::onKeyUp);
}

void deliverClick(Control& control) {
  switch (control.kind()) {
    case ControlKind::kLabel:
      if (auto& label = static_cast<Label&>(control); label.onClick) label.onClick();
      break;
    case ControlKind::kImage:
      if (auto& image = static_cast<Image&>(control); image.onClick) image.onClick();
      break;
    case ControlKind::kDrawingArea:
      if (auto& area = static_cast<DrawingArea&>(control); area.onClick) area.onClick();
      break;
    case ControlKind::kButton:
      static_cast<Button&>(control).click();
      break;
    default:
      break;
  }
}

void deliverDoubleClick(Control& control) {
  switch (control.kind()) {
    case ControlKind::kLabel:
      if (auto& label = static_cast<Label&>(control); label.onDblClick) label.onDblClick();
      break;
    case ControlKind::kImage:
      if (auto& image = static_cast<Image&>(control); image.onDblClick) image.onDblClick();
      break;
    default:
      break;
  }
}

void deliverMouseUp(Control& control, int button, int shift, double x, double y) {
  if (control.kind() != ControlKind::kDrawingArea) return;
  auto& area = static_cast<DrawingArea&>(control);
  if (area.onMouseUp) area.onMouseUp(button, shift, x, y);
}

void deliverClose(Window& window) {
  switch (window.closeAction()) {
    case CloseAction::kUnload:
      window.unload();
      break;
    case CloseAction::kHide:
      window.hide();
      break;
  }
}

Control* clickTargetAt(const Container& container, double x, double y) {
  for (Control* child : container.children()) {
    if (!child->visible() || !takesClicks(*child)) continue;
    const Rect& r = child->rect();
    if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return child;
  }
  return nullptr;
}

}  // namespace platform
