/*
 * Runs one window in two roles. As the startup screen, its load handler fills in texts, plays the
 * opening sound and notes the time, and its unload handler blocks for what is left of the minimum
 * display time counted from that note. As the about screen, it is shown through about(), which
 * swaps the status line for the OK button, and OK hides it.
 */
#include "screens/startup_screen.h"

#include <cmath>

#include "assets/picture_lookup.h"
#include "platform/platform.h"
#include "screens/layout.h"
#include "screens/layout_rows.h"

namespace screens {
namespace {

constexpr platform::Font kBoldFont{platform::FontFace::kSansSerif, 8.25, true};
constexpr platform::Font kStatusFont{platform::FontFace::kSansSerif, 12, true};
// The captions of pictureCredit and makersCredit spell this name out themselves, so a change here
// has to be made there too.
constexpr const char* kTeam = "the Quorvane team";
using platform::colors::kBlue;

}  // namespace

StartupScreen::StartupScreen(platform::Platform& platform) : Window(platform, "Startup") {
  setCaption("Quorvane");
  place(*this, 765, 1005, 9600, 7200);
  setFrameStyle(platform::FrameStyle::kNone);
  setPointer(platform::Pointer::kHourglass);
  placeElements();
  onLoad = [this] { loadScreen(); };
  onUnload = [this] { closeScreen(); };
  okButton.onClick = [this] { hide(); };
}

void StartupScreen::placeElements() {
  // Every text is blue over the picture. The load gives the others their texts.
  const LayoutTable rows = {
      {.control = okButton, .rect = {7560, 6090, 1905, 435}, .caption = "OK", .visible = false},
      {.control = pictureCredit,
       .rect = {5040, 6930, 4530, 225},
       .caption = "Background picture by the Quorvane team",
       .foreColor = kBlue,
       .transparent = true,
       .alignment = platform::Alignment::kRight},
      {.control = statusLine,
       .rect = {0, 6510, 6255, 255},
       .font = &kStatusFont,
       .foreColor = kBlue,
       .transparent = true},
      {.control = noticeLine,
       .rect = {0, 6930, 5265, 255},
       .foreColor = kBlue,
       .transparent = true},
      {.control = makersCredit,
       .rect = {105, 105, 5295, 255},
       .caption = "Quorvane, made by the Quorvane team",
       .font = &kBoldFont,
       .foreColor = kBlue,
       .transparent = true},
      {.control = programmingHeading,
       .rect = {135, 420, 1665, 255},
       .foreColor = kBlue,
       .transparent = true},
      {.control = graphicsHeading,
       .rect = {135, 660, 1665, 255},
       .foreColor = kBlue,
       .transparent = true},
      {.control = programmingName,
       .rect = {1875, 420, 1695, 255},
       .caption = kTeam,
       .foreColor = kBlue,
       .transparent = true},
      {.control = graphicsName,
       .rect = {1875, 660, 1695, 255},
       .caption = kTeam,
       .foreColor = kBlue,
       .transparent = true},
      {.control = textHeading,
       .rect = {105, 945, 1695, 255},
       .foreColor = kBlue,
       .transparent = true},
      {.control = textName,
       .rect = {1875, 945, 1815, 255},
       .foreColor = kBlue,
       .transparent = true},
      {.control = background, .rect = {0, 0, 9600, 7200}},
  };
  // Rows stand front to back, so the background, as the last row, lies behind the button and the
  // texts. Moved further up, it would cover the rows after it.
  placeRows(*this, rows);
  // Unstretched, the picture gives the image its size: the whole screen.
  background.setPicture(assets::pictureFor("startup"));
}

void StartupScreen::loadScreen() {
  programmingHeading.setText("Programming:");
  graphicsHeading.setText("Graphics:");
  textHeading.setText("Text edited by: ");
  textName.setText(kTeam);
  statusLine.setText("Please wait...");
  noticeLine.setText("Every picture and sound of Quorvane is its own.");
  platform().playSound(platform::Sound::kOpening, false);
  // Read last, so the minimum time counts from the end of the load's own work, including the call
  // that plays the sound.
  loadTime_ = platform().monotonicSeconds();
}

void StartupScreen::closeScreen() {
  // The minimum is 0.00003 x 86400 = 2.592 seconds. Closed 1.0005 seconds after the load, the
  // screen has 1.5915 seconds left, which is 1591.5 ms and is rounded up to 1592 so that the wait
  // does not end early. If the load took longer than the minimum, the remainder is negative and
  // there is no wait.
  const double remaining = kMinimumDisplaySeconds - (platform().monotonicSeconds() - loadTime_);
  if (remaining > 0) platform().block(static_cast<int>(std::ceil(remaining * 1000)));
}

void StartupScreen::about() {
  show();
  // loadScreen sets this line's text but not its visibility, so a load that follows does not bring
  // the line back.
  statusLine.setVisible(false);
  okButton.setVisible(true);
  platform().yield();
}

}  // namespace screens
