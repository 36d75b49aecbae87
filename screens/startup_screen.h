// The startup screen: a borderless picture with credit lines, shown while the game loads and
// held for a minimum time; later the same screen is the about screen, with an OK button.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace screens {

class StartupScreen : public platform::Window {
 public:
  explicit StartupScreen(platform::Platform& platform);

  // The shortest time the screen stays up from its load: 0.00003 of a day.
  static constexpr double kMinimumDisplaySeconds = 0.00003 * 24 * 60 * 60;

  // The About command: shows the screen with the OK button and without the status line.
  void about();

  platform::Button Command1{"Command1"};  // "OK", shown only by the About command
  platform::Label Label1{"Label1"};       // credit line of the background picture
  platform::Label Label9{"Label9"};       // status line
  platform::Label Label2{"Label2"};       // notice line
  platform::Label Label4{"Label4"};       // credit line naming the makers
  platform::Label Label5{"Label5"};
  platform::Label Label6{"Label6"};
  platform::Label Label7{"Label7"};                  // credit name, programming
  platform::Label Label8{"Label8"};                  // credit name, graphics
  platform::Label Sprachversion1{"Sprachversion1"};  // "Text edited by: "
  platform::Label Sprachversion2{"Sprachversion2"};  // credit name, text
  platform::Image Image1{"Image1"};                  // background picture

  // Monotonic clock reading at the last load, in seconds.
  double loadTime() const { return loadTime_; }

 private:
  void placeElements();
  void loadScreen();
  void closeScreen();
  double loadTime_ = 0;
};

}  // namespace screens
