// Whether Qt will find a display, asked before a QApplication is made: without one, Qt's
// xcb platform aborts the program instead of saying what is wrong.
#pragma once

#include <string>

namespace platform::qt {

// True unless the xcb platform is to be used (QT_QPA_PLATFORM unset or "xcb") and no X server
// answers on DISPLAY; then `why`, when given, receives a short phrase saying which ("no
// display: DISPLAY is not set", "cannot open display :1") for the caller's one line. Other
// platforms (offscreen, wayland) are left to Qt.
bool displayAvailable(std::string* why);

}  // namespace platform::qt
