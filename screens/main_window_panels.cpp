// The main window's own behaviours: the panel toggles, the alert buttons, the end of the Sensor
// click area and the menu commands; and the parts of it that the player's status is handed.
#include "screens/main_window.h"

namespace screens {
namespace {

// The caption of a toggle button that brings the chart back.
constexpr const char* kChartCaption = "Starchart";

}  // namespace

void MainWindow::wireBehaviours() {
  Kommunikation.onClick = [this] { clickKommunikation(); };
  Energie.onClick = [this] { clickEnergie(); };
  for (int k = 0; k < 3; ++k) {
    Label2[static_cast<std::size_t>(k)].onClick = [this, k] { clickAlert(k); };
  }
  Sensor.onClick = [this] { Sensor.setVisible(false); };
  Timer3.onTick = [this] {
    Sensor.setVisible(false);
    Timer3.stop();
  };
  Info.onClick = [this] {
    if (about) about();
  };
}

void MainWindow::clickKommunikation() {
  if (!shieldsToggleOffersChart_) {
    Picture3.setVisible(true);
    ChartOn = false;
    ShieldsShown = true;
    offerChart(Kommunikation, shieldsToggleOffersChart_);
    return;
  }
  showChartAgain(Kommunikation, shieldsToggleOffersChart_, "Shields");
}

void MainWindow::clickEnergie() {
  if (!optionsToggleOffersChart_) {
    ShieldsShown = false;
    Picture3.setVisible(false);
    Picture2.setVisible(false);
    Picture4.setVisible(true);
    offerChart(Energie, optionsToggleOffersChart_);
    return;
  }
  showChartAgain(Energie, optionsToggleOffersChart_, "Options");
}

void MainWindow::offerChart(platform::Button& toggle, bool& offersChart) {
  offersChart = true;
  toggle.setCaption(kChartCaption);
}

void MainWindow::showChartAgain(platform::Button& toggle, bool& offersChart, const char* caption) {
  ChartOn = true;
  ShieldsShown = false;
  Picture4.setVisible(false);
  Picture3.setVisible(false);
  Picture2.setVisible(true);
  offersChart = false;
  toggle.setCaption(caption);
  if (redraw) redraw();
}

StatusGauges MainWindow::statusGauges() {
  return {energyBar, damageBar, powerBar, Shape6, Label6, Label7, HScroll4};
}

void MainWindow::applyShieldsRule() {
  if (!ShieldsShown) return;
  Picture2.setVisible(false);
  Picture3.setVisible(true);
}

}  // namespace screens
