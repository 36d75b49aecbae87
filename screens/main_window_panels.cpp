// The main window's own behaviours: the panel toggles, the alert buttons, the end of the Sensor
// click area and the menu commands; and the parts of it that the player's status is handed.
#include "screens/main_window.h"

namespace screens {
namespace {

// The caption of a toggle button that brings the chart back.
constexpr const char* kChartCaption = "Starchart";

}  // namespace

void MainWindow::wireBehaviours() {
  shieldsToggle.onClick = [this] { clickShieldsToggle(); };
  optionsToggle.onClick = [this] { clickOptionsToggle(); };
  for (int k = 0; k < 3; ++k) {
    alertButtons[static_cast<std::size_t>(k)].onClick = [this, k] { clickAlert(k); };
  }
  sensorClickArea.onClick = [this] { sensorClickArea.setVisible(false); };
  sensorAreaTimer.onTick = [this] {
    sensorClickArea.setVisible(false);
    sensorAreaTimer.stop();
  };
  aboutCommand.onClick = [this] {
    if (about) about();
  };
}

void MainWindow::clickShieldsToggle() {
  if (!shieldsToggleOffersChart_) {
    shieldsPanel.setVisible(true);
    ChartOn = false;
    ShieldsShown = true;
    offerChart(shieldsToggle, shieldsToggleOffersChart_);
    return;
  }
  showChartAgain(shieldsToggle, shieldsToggleOffersChart_, "Shields");
}

void MainWindow::clickOptionsToggle() {
  if (!optionsToggleOffersChart_) {
    ShieldsShown = false;
    shieldsPanel.setVisible(false);
    starChart.setVisible(false);
    optionsPanel.setVisible(true);
    offerChart(optionsToggle, optionsToggleOffersChart_);
    return;
  }
  showChartAgain(optionsToggle, optionsToggleOffersChart_, "Options");
}

void MainWindow::offerChart(platform::Button& toggle, bool& offersChart) {
  offersChart = true;
  toggle.setCaption(kChartCaption);
}

void MainWindow::showChartAgain(platform::Button& toggle, bool& offersChart, const char* caption) {
  ChartOn = true;
  ShieldsShown = false;
  optionsPanel.setVisible(false);
  shieldsPanel.setVisible(false);
  starChart.setVisible(true);
  offersChart = false;
  toggle.setCaption(caption);
  if (redraw) redraw();
}

StatusGauges MainWindow::statusGauges() {
  return {energyBar, damageBar, powerBar, energyMark, energyCopy, damageCopy, powerCopy};
}

void MainWindow::applyShieldsRule() {
  if (!ShieldsShown) return;
  starChart.setVisible(false);
  shieldsPanel.setVisible(true);
}

}  // namespace screens
