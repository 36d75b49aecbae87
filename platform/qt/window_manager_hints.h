// What the adapter asks of an X11 window manager beyond Qt's window flags. Qt types a tool
// window only as a utility window, which a task bar may still list and which some window
// managers (openbox) frame with a minimize button, whatever the Motif hints say. Each request
// is made on the native window before it is first shown, and does nothing where the display is
// not X11.
#pragma once

#include <QWidget>

namespace platform::qt {

// Asks the desktop to keep a top-level window out of its task bar and pager.
void keepOffTaskBar(QWidget& topLevel);

// Asks for a title bar with a close button only: under openbox the window is typed as a
// toolbar, which openbox frames without minimize and maximize buttons; elsewhere Qt's utility
// type, which the other window managers frame so, stands.
void askForCloseButtonOnly(QWidget& topLevel);

}  // namespace platform::qt
