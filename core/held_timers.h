// Holding the game behind a message box: every running timer of the game's windows stopped, so
// that nothing moves or shoots while the box is open.
#pragma once

#include <vector>

#include "screens/main_window.h"
#include "screens/sensors_window.h"

namespace core {

// Stops every running timer of the main and Sensors windows, timer sets' elements among them,
// and returns them for a caller that starts them again.
std::vector<platform::Timer*> holdRunningTimers(const screens::MainWindow& main,
                                                const screens::SensorsWindow& sensors);

}  // namespace core
