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

  platform::Button okButton{"Command1"};    // "OK", shown only by the About command
  platform::Label pictureCredit{"Label1"};  // credit line of the background picture
  platform::Label statusLine{"Label9"};
  platform::Label noticeLine{"Label2"};
  platform::Label makersCredit{"Label4"};  // credit line naming the makers
  platform::Label programmingHeading{"Label5"};
  platform::Label graphicsHeading{"Label6"};
  platform::Label programmingName{"Label7"};
  platform::Label graphicsName{"Label8"};
  platform::Label textHeading{"Sprachversion1"};  // "Text edited by: "
  platform::Label textName{"Sprachversion2"};
  platform::Image background{"Image1"};

  // Monotonic clock reading at the last load, in seconds.
  double loadTime() const { return loadTime_; }

 private:
  void placeElements();
  void loadScreen();
  void closeScreen();
  double loadTime_ = 0;
};

}  // namespace screens
