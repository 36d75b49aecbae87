// What Qt itself costs for the work the game does on screen, so that tools/measure-cost can
// give the game's figures as ratios to it, measured in the same run on the same X server:
//
//   qt_floor_probe repaint HZ   a window that repaints one small rectangle HZ times a second,
//                               as the game's few small changes at rest do
//   qt_floor_probe keys         an empty window that takes the keys it is sent and does nothing
//                               with them, for the game in flight
//
// The window is titled "Qt floor probe" for xdotool to find.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The size of the game's main window, and of the rectangle: the Sensors window's running light
// and its neighbourhood, the largest of the game's regular changes at rest.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
const QRect kChangedRect(300, 200, 31, 17);

class RepaintingWindow : public QWidget {
 public:
  explicit RepaintingWindow(int hertz) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      lit_ = !lit_;
      update(kChangedRect);
    });
    timer_.start(1000 / hertz);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(kChangedRect, lit_ ? Qt::yellow : Qt::black);
  }

 private:
  QTimer timer_;
  bool lit_ = false;
};

class KeyTakingWindow : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override { event->accept(); }
  void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
};

int usage() {
  std::fputs("usage: qt_floor_probe repaint HZ | qt_floor_probe keys\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const bool repaint = std::strcmp(argv[1], "repaint") == 0;
  const int hertz = repaint && argc == 3 ? std::atoi(argv[2]) : 0;
  if (repaint ? hertz <= 0 || hertz > 1000 : std::strcmp(argv[1], "keys") != 0) return usage();
  // As the game does: plain images, not shared memory, for small repaints.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (repaint) {
    window = std::make_unique<RepaintingWindow>(hertz);
  } else {
    window = std::make_unique<KeyTakingWindow>();
  }
  window->setWindowTitle("Qt floor probe");
  window->setFixedSize(kWindowWidth, kWindowHeight);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, Qt::black);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->show();
  return QApplication::exec();
}
