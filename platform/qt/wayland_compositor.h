// Whether a Wayland compositor shows the windows, natively or as the window manager of
// XWayland. A compositor gives the keyboard to the window it maps last and, as weston does,
// may take no request from a program for it.
#pragma once

namespace platform::qt {

// Asked of the running QGuiApplication; the answer stays the same for the program's life.
bool shownByWaylandCompositor();

}  // namespace platform::qt
