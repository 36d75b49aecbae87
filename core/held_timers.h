// Holding the game behind a message box: every running timer of the game's windows stopped, so
// that nothing moves or shoots while the box is open.
#pragma once

#include <vector>

#include "platform/timer.h"
#include "platform/window.h"

namespace core {

// Stops every running timer of the main and Sensors windows, timer sets' elements among them,
// and returns them for a caller that starts them again.
std::vector<platform::Timer*> holdRunningTimers(platform::Window& main, platform::Window& sensors);

}  // namespace core
