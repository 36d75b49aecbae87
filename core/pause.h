// Pause: the Pause sound played to its end, then the Pause box; the game stands still until it
// is dismissed.
#pragma once

#include "platform/platform.h"
#include "platform/window.h"

namespace core {

class Pause {
 public:
  // Holds the running timers of the main window and the Sensors window while
  // the box is open.
  Pause(platform::Platform& platform, platform::Window& mainWindow, platform::Window& sensorsWindow)
      : platform_(platform), mainWindow_(mainWindow), sensorsWindow_(sensorsWindow) {}

  void run();

 private:
  platform::Platform& platform_;
  platform::Window& mainWindow_;
  platform::Window& sensorsWindow_;
};

}  // namespace core
