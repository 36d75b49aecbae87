/*
 * Builds a window that is changed from two sides. showShipClass and showReadouts set the texts and
 * bars for the object on show, while the window's own timer moves one yellow light along a row of
 * blue ones. The two sides share no state, so neither has to wait for the other. The constructor
 * places every control before it sets the load and timer handlers.
 */
#include "screens/sensors_window.h"

#include "numbers/numbers.h"
#include "rulebook/races.h"
#include "screens/layout.h"
#include "screens/layout_rows.h"

namespace screens {

using platform::colors::kBlack;
using platform::colors::kBlue;
using platform::colors::kGreen;
using platform::colors::kRed;
using platform::colors::kYellow;

SensorsWindow::SensorsWindow(platform::Platform& platform) : Window(platform, "Form3") {
  place(*this, 9360, 1680, 2325, 3075);
  setFrameStyle(platform::FrameStyle::kSizable);
  // Closed by the player, the window only hides: the game's pushes go on reaching it unseen.
  setCloseAction(platform::CloseAction::kHide);
  setBackColor(kBlack);
  placeElements();

  onLoad = [this] { setCaption("Sensors"); };
  lightTimer.onTick = [this] { stepLight(); };
}

void SensorsWindow::placeElements() {
  const LayoutTable window = {
      {.control = objectPicture, .rect = {105, 105, 960, 960}},
      {.control = objectClass,
       .rect = {1155, 105, 1170, 225},
       .foreColor = kYellow,
       .transparent = true},
      {.control = objectRace,
       .rect = {1155, 420, 1695, 225},
       .foreColor = kYellow,
       .transparent = true},
      {.control = barStrip, .rect = {105, 1155, 2115, 225}, .backColor = kBlack},
  };
  placeRows(*this, window);
  // An unstretched image takes the size of its picture; stretching holds this one at its 960 x 960
  // box whatever picture is put in.
  objectPicture.setStretch(true);
  // The damage bar in front of the energy bar.
  const LayoutTable bars = {
      {.control = damageFill, .rect = {0, 105, 15, 120}, .noBorder = true, .fill = kRed},
      {.control = energyFill, .rect = {0, 0, 15, 120}, .noBorder = true, .fill = kGreen},
  };
  placeRows(barStrip, bars);
  for (std::size_t i = 0; i < lights.size(); ++i) {
    // Each light is 225 wide but starts only 210 after the one before, so neighbours share 15
    // twips: light 0 covers 105 to 330, light 1 starts at 315 and light 9 at 1995.
    const double left = 105 + 210 * static_cast<double>(i);
    placeRows(*this, {{.control = lights[i],
                       .rect = {left, 2730, 225, 225},
                       .border = Outline{kBlack},
                       .fill = kBlue}});
  }
  const LayoutTable readouts = {
      {.control = energyReadout,
       .rect = {0, 2835, 1380, 225},
       .caption = "Label3",
       .visible = false},
      {.control = damageReadout,
       .rect = {0, 2835, 1380, 225},
       .caption = "Label3",
       .visible = false},
  };
  placeRows(*this, readouts);
  add(lightTimer);
}

void SensorsWindow::showReadouts(double energy, double damage) {
  // The clamp tests the rounded value, and text and bar both take the result, so they agree: a
  // reading rounded to -3 becomes 0 on both.
  const auto shown = [](double value) {
    const double rounded = numbers::textRounded(value);
    return rounded < 0 ? 0 : rounded;
  };
  energyReadout.setText(numbers::numberText(shown(energy)));
  energyBar.show(shown(energy));
  damageReadout.setText(numbers::numberText(shown(damage)));
  damageBar.show(shown(damage));
}

void SensorsWindow::stepLight() {
  // Position 0 would index lights[-1] below, so it counts as 1. The first tick therefore moves on
  // to position 2 and turns lights[1] yellow, not lights[0].
  if (lightPosition == 0) lightPosition = 1;
  lights[static_cast<std::size_t>(lightPosition - 1)].setFill(kBlue);
  ++lightPosition;
  // Positions run from 1 to 10, one above the array index. A step from 10 reaches 11 and wraps to
  // 1: lights[9] has turned blue and lights[0] turns yellow.
  if (lightPosition > 10) lightPosition = 1;
  lights[static_cast<std::size_t>(lightPosition - 1)].setFill(kYellow);
}

void SensorsWindow::showShipClass(int race) {
  // Any code outside the race table shows empty texts, as Federation ships do.
  const rulebook::RaceRow* row = rulebook::raceRow(race);
  objectClass.setText(std::string(row == nullptr ? "" : row->shipClass));
  objectRace.setText(std::string(row == nullptr ? "" : row->name));
}

}  // namespace screens
