#include "screens/sensors_window.h"
#include "rulebook/limits.h"

#include <cmath>

#include "numbers/numbers.h"
#include "rulebook/races.h"
#include "screens/layout.h"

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

  place(Image1, 105, 105, 960, 960);
  Image1.setStretch(true);
  place(ShipName, 1155, 105, 1170, 225);
  transparentText(ShipName, kYellow);
  place(Rasse, 1155, 420, 1695, 225);
  transparentText(Rasse, kYellow);

  place(Picture1, 105, 1155, 2115, 225);
  Picture1.setBackColor(kBlack);
  place(Shape1, 0, 0, 15, 120);
  place(Shape2, 0, 105, 15, 120);
  for (auto [bar, color] : {std::pair{&Shape1, kGreen}, std::pair{&Shape2, kRed}}) {
    bar->setNoBorder();
    bar->setFill(color);
  }
  Picture1.add(Shape2);  // the damage bar in front
  Picture1.add(Shape1);

  for (int i = 0; i < 10; ++i) {
    platform::Shape& light = Light[static_cast<std::size_t>(i)];
    place(light, 105 + 210 * i, 2730, 225, 225);
    light.setBorder(kBlack);
    light.setFill(kBlue);
  }

  for (platform::Label* readout : {&ELev, &DLev}) {
    place(*readout, 0, 2835, 1380, 225);
    readout->setVisible(false);
    readout->initText("Label3");
  }

  add(Image1);
  add(ShipName);
  add(Rasse);
  add(Picture1);
  for (platform::Shape& light : Light) add(light);
  add(ELev);
  add(DLev);
  add(Timer1);

  onLoad = [this] { setCaption("Sensors"); };
  ELev.onChange = [this] { updateEnergyBar(); };
  DLev.onChange = [this] { updateDamageBar(); };
  Timer1.onTick = [this] { stepLight(); };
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
