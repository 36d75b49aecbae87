// Which window system Qt is to use, and whether it will find a display, both settled before a
// QApplication is made: without a display, Qt's xcb platform aborts the program instead of
// saying what is wrong.
#pragma once

#include <string>

namespace platform::qt {

// On a Wayland desktop (WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland) asks Qt for X11 through
// XWayland when an X server answers on DISPLAY, by setting QT_QPA_PLATFORM to "xcb". There the
// game places its windows and hands the keyboard to one, which a Wayland compositor decides on
// its own. Leaves everything as it is when QT_QPA_PLATFORM already names a platform (the
// player's choice), outside Wayland, and when no X server answers: then Qt uses Wayland itself.
void preferX11OnWayland();

// True unless the xcb platform is to be used (QT_QPA_PLATFORM unset or "xcb") and no X server
// answers on DISPLAY; then `why`, when given, receives a short phrase saying which ("no
// display: DISPLAY is not set", "cannot open display :1") for the caller's one line. Other
// platforms (offscreen, wayland) are left to Qt.
bool displayAvailable(std::string* why);

}  // namespace platform::qt
