// Pause: the Pause sound played to its end, then the Pause box; the game stands still until it
// is dismissed.
#pragma once

#include "platform/platform.h"
#include "platform/window.h"

namespace core {

class Pause {
 public:
  // Holds the running timers of the main window (Form1) and the Sensors window (Form3) while
  // the box is open.
  Pause(platform::Platform& platform, platform::Window& Form1, platform::Window& Form3)
      : platform_(platform), Form1_(Form1), Form3_(Form3) {}

  void run();

 private:
  platform::Platform& platform_;
  platform::Window& Form1_;
  platform::Window& Form3_;
};

}  // namespace core
