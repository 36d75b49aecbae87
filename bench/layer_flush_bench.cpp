// The cost of changes on their way to the screen, on Qt's offscreen screen: a view refresh
// moving the stars, from the plotted points to the painted window, one leaving them in place,
// and a step of the running light.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qt_platform.h"
#include "platform/window.h"

namespace {

// The main window's view, shown: a sunken drawing area with a black back.
struct ShownView {
  ShownView() {
    window.setRect({0, 0, 400 * 15.0, 400 * 15.0});
    view.setRect({0, 0, 378 * 15.0, 372 * 15.0});
    view.setBackColor(platform::colors::kBlack);
    view.setSunkenBorder(true);
    window.add(view);
    window.show();
    QCoreApplication::processEvents();
  }
  ~ShownView() { window.unload(); }

  // The queued flush, then the repaint it asks for.
  static void deliverFlushAndPaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
  }

  platform::qt::QtPlatform qt;
  platform::Window window{qt, "Main"};
  platform::DrawingArea view{"picView"};
};

// Fifty stars each erased and plotted one pixel further on, then the turn's changes flushed
// and painted, as a thrust does to the view; the last round's stars are erased next round.
void StarShiftFlushedAndPainted(benchmark::State& state) {
  ShownView shown;
  int shift = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      const double x = (5 + 37 * i % 360) * 15.0;
      const double y = (3 + 23 * i % 360) * 15.0;
      shown.view.plot(x + shift * 15.0, y, platform::colors::kBlack);
      shown.view.plot(x + (shift + 1) * 15.0, y, platform::colors::kWhite);
    }
    shift = (shift + 1) % 8;
    ShownView::deliverFlushAndPaint();
  }
}
BENCHMARK(StarShiftFlushedAndPainted);

// A view refresh with the ship at rest: each of 150 stars erased and plotted again in its
// place, then the turn's changes flushed; nothing on the screen changes.
void StarsAtRestFlushed(benchmark::State& state) {
  ShownView shown;
  for (auto _ : state) {
    for (int i = 0; i < 150; ++i) {
      const double x = (5 + 37 * i % 360) * 15.0;
      const double y = (3 + 23 * i % 360) * 15.0;
      shown.view.plot(x, y, platform::colors::kBlack);
      shown.view.plot(x, y, platform::colors::kWhite);
    }
    ShownView::deliverFlushAndPaint();
  }
}
BENCHMARK(StarsAtRestFlushed);

// The Sensors window's running light: at each step one square of the strip turns yellow and
// the one before it blue again, and the repaint paints both, each a fill inside a one-pixel
// border.
void RunningLightStepPainted(benchmark::State& state) {
  platform::qt::QtPlatform qt;
  platform::Window window(qt, "Sensors");
  window.setRect({0, 0, 200 * 15.0, 100 * 15.0});
  std::vector<std::unique_ptr<platform::Shape>> lights;
  for (int i = 0; i < 10; ++i) {
    auto& light = *lights.emplace_back(std::make_unique<platform::Shape>("shpLight", i));
    light.setRect({(5 + 14 * i) * 15.0, 60 * 15.0, 13 * 15.0, 13 * 15.0});
    light.setFill(platform::colors::kBlue);
    light.setBorder(platform::colors::kBlack, 1);
    window.add(*lights.back());
  }
  window.show();
  QCoreApplication::processEvents();
  std::size_t lit = 0;
  for (auto _ : state) {
    lights[lit]->setFill(platform::colors::kBlue);
    lit = (lit + 1) % lights.size();
    lights[lit]->setFill(platform::colors::kYellow);
    QCoreApplication::sendPostedEvents();
  }
  window.unload();
}
BENCHMARK(RunningLightStepPainted);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtime;  // made with mode 0700, as Qt wants it
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
