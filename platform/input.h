// Delivery of keys and mouse actions to a window's controls, the same on every adapter.
#pragma once

#include "platform/control.h"
#include "platform/window.h"

namespace platform {

// A key goes to the window's preview handler first; unless that consumed it (cleared the key
// code), it goes on to the focused drawing area. Tab and Shift+Tab are the exception: they
// move the focus through the window's tab order and reach no handler, neither going down nor
// coming up; with Ctrl or Alt, Tab is a key like any other.
void deliverKeyDown(Window& window, int keyCode, int shift);
void deliverKeyUp(Window& window, int keyCode, int shift);

// A click, a double-click (delivered after its click) and a button release on an element.
void deliverClick(Control& control);
void deliverDoubleClick(Control& control);
void deliverMouseUp(Control& control, int button, int shift, double x, double y);

// The player's request to close a window (its close box, the window manager): the window is
// unloaded or hidden, as its close action says.
void deliverClose(Window& window);

// The frontmost visible drawn element (label, image or shape) of a container that lies under
// a point of its inner area and takes clicks, or nullptr.
Control* clickTargetAt(const Container& container, double x, double y);

}  // namespace platform
