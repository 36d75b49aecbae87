// The cost of a drawing area's changes on their way to the screen: a view refresh moving the
// stars, from the plotted points to the painted window, on Qt's offscreen screen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/controls.h"
#include "platform/qt/qt_platform.h"
#include "platform/window.h"

namespace {

// Fifty stars each erased and plotted one pixel further on, then the turn's changes flushed
// and painted, as a thrust does to the view; the last round's stars are erased next round.
void StarShiftFlushedAndPainted(benchmark::State& state) {
  platform::qt::QtPlatform qt;
  platform::Window window(qt, "Main");
  window.setRect({0, 0, 400 * 15.0, 400 * 15.0});
  platform::DrawingArea view("picView");
  view.setRect({0, 0, 378 * 15.0, 372 * 15.0});
  view.setBackColor(platform::colors::kBlack);
  view.setSunkenBorder(true);
  window.add(view);
  window.show();
  QCoreApplication::processEvents();
  int shift = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      const double x = (5 + 37 * i % 360) * 15.0;
      const double y = (3 + 23 * i % 360) * 15.0;
      view.plot(x + shift * 15.0, y, platform::colors::kBlack);
      view.plot(x + (shift + 1) * 15.0, y, platform::colors::kWhite);
    }
    shift = (shift + 1) % 8;
    // The queued flush, then the repaint it asks for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
  }
  window.unload();
}
BENCHMARK(StarShiftFlushedAndPainted);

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
