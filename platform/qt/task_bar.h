// Windows without a task-bar entry. On X11 a tool window is only typed as a utility window,
// which a task bar may still list; the window says it plainly before it is first shown.
#pragma once

#include <QWidget>

namespace platform::qt {

// Asks the desktop to keep a top-level window out of its task bar and pager. Does nothing
// where the display is not X11.
void keepOffTaskBar(QWidget& topLevel);

}  // namespace platform::qt
