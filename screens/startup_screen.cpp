#include "screens/startup_screen.h"

#include <cmath>

#include "assets/picture_lookup.h"
#include "platform/platform.h"
#include "screens/layout.h"

namespace screens {
namespace {

constexpr platform::Font kBoldFont{platform::FontFace::kSansSerif, 8.25, true};
constexpr platform::Font kStatusFont{platform::FontFace::kSansSerif, 12, true};
constexpr const char* kTeam = "the Quorvane team";
// The opening sound's fixed directory, followed directly by the file name.
constexpr const char* kOpeningSound = "e:\\quorvane\\Opening.wav";

}  // namespace

StartupScreen::StartupScreen(platform::Platform& platform) : Window(platform, "Startup") {
  setCaption("Quorvane");
  place(*this, 765, 1005, 9600, 7200);
  setFrameStyle(platform::FrameStyle::kNone);
  setPointer(platform::Pointer::kHourglass);
  placeElements();
  onLoad = [this] { loadScreen(); };
  onUnload = [this] { closeScreen(); };
  Command1.onClick = [this] { hide(); };
}

void StartupScreen::placeElements() {
  place(Command1, 7560, 6090, 1905, 435);
  Command1.setCaption("OK");
  Command1.setVisible(false);
  place(Label1, 5040, 6930, 4530, 225);
  Label1.setAlignment(platform::Alignment::kRight);
  Label1.initText("Background picture by the Quorvane team");
  place(Label9, 0, 6510, 6255, 255);
  Label9.setFont(kStatusFont);
  Label9.initText("Please wait while loading...");
  place(Label2, 0, 6930, 5265, 255);
  place(Label4, 105, 105, 5295, 255);
  Label4.setFont(kBoldFont);
  Label4.initText("Quorvane, made by the Quorvane team");
  place(Label5, 135, 420, 1665, 255);
  place(Label6, 135, 660, 1665, 255);
  place(Label7, 1875, 420, 1695, 255);
  Label7.initText(kTeam);
  place(Label8, 1875, 660, 1695, 255);
  Label8.initText(kTeam);
  place(Sprachversion1, 105, 945, 1695, 255);
  Sprachversion1.initText("Text edited by:");
  place(Sprachversion2, 1875, 945, 1815, 255);
  place(Image1, 0, 0, 9600, 7200);
  Image1.setPicture(assets::pictureFor("startup"));

  add(Command1);
  for (platform::Label* text : {&Label1, &Label9, &Label2, &Label4, &Label5, &Label6, &Label7,
                                &Label8, &Sprachversion1, &Sprachversion2}) {
    transparentText(*text, platform::colors::kBlue);
    add(*text);
  }
  add(Image1);
}

void StartupScreen::loadScreen() {
  Label5.setText("Programming:");
  Label6.setText("Graphics:");
  Sprachversion1.setText("Text edited by: ");
  Sprachversion2.setText(kTeam);
  Label9.setText("Please wait...");
  Label2.setText("Every picture and sound of Quorvane is its own.");
  platform().playSound(kOpeningSound, false);
  loadTime_ = platform().monotonicSeconds();
}

void StartupScreen::closeScreen() {
  const double remaining = kMinimumDisplaySeconds - (platform().monotonicSeconds() - loadTime_);
  if (remaining > 0) platform().block(static_cast<int>(std::ceil(remaining * 1000)));
}

void StartupScreen::about() {
  show();
  Label9.setVisible(false);
  Command1.setVisible(true);
  platform().yield();
}

}  // namespace screens
