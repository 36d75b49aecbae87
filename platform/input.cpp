/*
 * Routes keys, clicks and close requests to the handlers of a window and its controls. Key presses
 * and releases first filter out the Tabs that move the focus, then share one path through
 * deliverKey. Mouse delivery chooses by the kind of control, and each visitor names every kind, so
 * a new kind must be placed in all of them.
 */
#include "platform/input.h"

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform {
namespace {

// The preview handler gets references to this call's own copies, so a code it changes, not only
// one it clears, is what the area receives. Focus is read after the preview, so a handler that
// moves the focus also redirects the key.
template <typename Handler>
void deliverKey(Window& window, int keyCode, int shift, KeyHandler Window::*preview,
                Handler DrawingArea::*handler) {
  if (window.keyPreview() && window.*preview) {
    (window.*preview)(keyCode, shift);
    if (keyCode == 0) return;
  }
  DrawingArea* area = window.focused() != nullptr ? window.focused()->as<DrawingArea>() : nullptr;
  if (area != nullptr && area->*handler) (area->*handler)(keyCode, shift);
}

// Shift is masked out: Shift+Tab (1) leaves 0 and moves the focus, Ctrl+Shift+Tab (3) leaves 2 and
// does not.
bool movesFocus(int keyCode, int shift) {
  return keyCode == keys::kTab && (shift & ~modifiers::kShift) == 0;
}

// Runs a handler the game may have left empty.
void run(const std::function<void()>& handler) {
  if (handler) handler();
}

bool takesClicks(const Control& control) {
  return control.visit(Overloaded{
      [](const OneOf<Label, Image> auto& element) { return element.onClick || element.onDblClick; },
      // A drawing area takes its clicks on its own surface, a windowed control through its
      // widget; the others take none.
      [](const OneOf<Shape, DrawingArea, Button, CheckBox, OptionButton, ScrollBar, ListBox,
                     GroupBox, Timer, Window> auto&) { return false; },
  });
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
  // The press has already moved the focus; without this the newly focused area would get the
  // release of a key it never saw pressed.
  if (movesFocus(keyCode, shift)) return;
  deliverKey(window, keyCode, shift, &Window::onKeyUp, &DrawingArea::onKeyUp);
}

void deliverClick(Control& control) {
  control.visit(Overloaded{
      [](OneOf<Label, Image, DrawingArea> auto& element) { run(element.onClick); },
      [](Button& button) { button.click(); },
      [](OneOf<Shape, CheckBox, OptionButton, ScrollBar, ListBox, GroupBox, Timer, Window> auto&) {
      },
  });
}

void deliverDoubleClick(Control& control) {
  control.visit(Overloaded{
      [](OneOf<Label, Image> auto& element) { run(element.onDblClick); },
      [](OneOf<Shape, DrawingArea, Button, CheckBox, OptionButton, ScrollBar, ListBox, GroupBox,
               Timer, Window> auto&) {},
  });
}

void deliverMouseUp(Control& control, int button, int shift, double x, double y) {
  DrawingArea* area = control.as<DrawingArea>();
  if (area != nullptr && area->onMouseUp) area->onMouseUp(button, shift, x, y);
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

// The first hit in the order of children() wins. Elements without click handlers are passed over,
// so the click reaches what lies behind them. Right and bottom edges are exclusive: a box at 100
// with width 50 takes 100 up to just below 150, so neighbours never share a point.
Control* clickTargetAt(const Container& container, double x, double y) {
  for (Control* child : container.children()) {
    if (!child->visible() || !takesClicks(*child)) continue;
    const Rect& r = child->rect();
    if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return child;
  }
  return nullptr;
}

}  // namespace platform
