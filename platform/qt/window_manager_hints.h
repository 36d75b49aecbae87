// What the adapter asks of an X11 window manager beyond Qt's window flags. Qt types a tool
// window only as a utility window, which a task bar may still list and which a window manager
// such as openbox frames with minimize and maximize buttons, whatever the Motif hints say. Each
// request is made on the native window before it is first shown, and does nothing where the
// display is not X11.
#pragma once

#include <QWidget>

namespace platform::qt {

// Asks the desktop to keep a top-level window out of its task bar and pager.
void keepOffTaskBar(QWidget& topLevel);

// Asks for a small title bar with a close button only: the window is typed as a toolbar, the
// window type that window managers frame without minimize and maximize buttons, and as a
// utility window for those that know no toolbars.
void askForCloseButtonOnly(QWidget& topLevel);

}  // namespace platform::qt
