// The main window's own behaviours: the panel toggles, the alert buttons, the end of the Sensor
// click area and the menu commands.
#include "screens/main_window.h"

namespace screens {
namespace {

// The caption that makes a toggle button bring the chart back.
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
  if (Kommunikation.caption() != kChartCaption) {
    Picture3.setVisible(true);
    ChartOn = false;
    ShieldsShown = true;
    Kommunikation.setCaption(kChartCaption);
    return;
  }
  showChartAgain(Kommunikation, "Shields");
}

void MainWindow::clickEnergie() {
  if (Energie.caption() != kChartCaption) {
    ShieldsShown = false;
    Picture3.setVisible(false);
    Picture2.setVisible(false);
    Picture4.setVisible(true);
    Energie.setCaption(kChartCaption);
    return;
  }
  showChartAgain(Energie, "Options");
}

void MainWindow::showChartAgain(platform::Button& toggle, const char* caption) {
  ChartOn = true;
  ShieldsShown = false;
  Picture4.setVisible(false);
  Picture3.setVisible(false);
  Picture2.setVisible(true);
  toggle.setCaption(caption);
  if (redraw) redraw();
}

void MainWindow::applyShieldsRule() {
  if (!ShieldsShown) return;
  Picture2.setVisible(false);
  Picture3.setVisible(true);
}

}  // namespace screens
