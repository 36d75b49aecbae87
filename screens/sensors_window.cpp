#include "screens/sensors_window.h"
#include "rulebook/limits.h"

#include <cmath>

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
  ELev.onChange = [this] { updateEnergyBar(); };
  DLev.onChange = [this] { updateDamageBar(); };
  Timer1.onTick = [this] { stepLight(); };
}

void SensorsWindow::placeElements() {
  const LayoutTable window = {
      {.control = Image1, .rect = {105, 105, 960, 960}},
      {.control = ShipName,
       .rect = {1155, 105, 1170, 225},
       .foreColor = kYellow,
       .transparent = true},
      {.control = Rasse, .rect = {1155, 420, 1695, 225}, .foreColor = kYellow, .transparent = true},
      {.control = Picture1, .rect = {105, 1155, 2115, 225}, .backColor = kBlack},
  };
  placeRows(*this, window);
  Image1.setStretch(true);
  // The damage bar in front of the energy bar.
  const LayoutTable bars = {
      {.control = Shape2, .rect = {0, 105, 15, 120}, .noBorder = true, .fill = kRed},
      {.control = Shape1, .rect = {0, 0, 15, 120}, .noBorder = true, .fill = kGreen},
  };
  placeRows(Picture1, bars);
  for (std::size_t i = 0; i < Light.size(); ++i) {
    const double left = 105 + 210 * static_cast<double>(i);
    placeRows(*this, {{.control = Light[i],
                       .rect = {left, 2730, 225, 225},
                       .border = Outline{kBlack},
                       .fill = kBlue}});
  }
  const LayoutTable readouts = {
      {.control = ELev, .rect = {0, 2835, 1380, 225}, .caption = "Label3", .visible = false},
      {.control = DLev, .rect = {0, 2835, 1380, 225}, .caption = "Label3", .visible = false},
  };
  placeRows(*this, readouts);
  add(Timer1);
}

void SensorsWindow::updateEnergyBar() {
  // A negative value is replaced by "0"; that assignment runs this update to its end first.
  if (numbers::textNumber(ELev.text()) < 0) ELev.setText("0");
  Shape1.setWidth(Picture1.width() * numbers::textNumber(ELev.text()) / rulebook::kFullScale);
}

void SensorsWindow::updateDamageBar() {
  if (numbers::textNumber(DLev.text()) < 0) DLev.setText("0");
  Shape2.setWidth(
      std::floor(Picture1.width() * numbers::textNumber(DLev.text()) / rulebook::kFullScale));
}

void SensorsWindow::stepLight() {
  if (LightPos == 0) LightPos = 1;
  Light[static_cast<std::size_t>(LightPos - 1)].setFill(kBlue);
  ++LightPos;
  if (LightPos > 10) LightPos = 1;
  Light[static_cast<std::size_t>(LightPos - 1)].setFill(kYellow);
}

void SensorsWindow::showShipClass(int race) {
  // Any code outside the race table shows empty texts, as Federation ships do.
  const rulebook::RaceRow* row = rulebook::raceRow(race);
  ShipName.setText(std::string(row == nullptr ? "" : row->shipClass));
  Rasse.setText(std::string(row == nullptr ? "" : row->name));
}

}  // namespace screens
