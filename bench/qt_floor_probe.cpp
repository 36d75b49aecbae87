// What Qt itself costs for the work the game does on screen, so that tools/measure-cost can
// give the game's figures as ratios to it, measured in the same run on the same X server:
//
//   qt_floor_probe repaint HZ   a window that repaints one small rectangle HZ times a second,
//                               as the game's few small changes at rest do
//   qt_floor_probe keys         an empty window that takes the keys it is sent and does nothing
//                               with them, for the game in flight
//   qt_floor_probe flight HZ N  both at once, and at every key pressed N scattered points each
//                               leave their pixel for one further down, as the stars of the
//                               view and the ships of the chart do at a thrust: what Qt costs
//                               for the game's changes on screen in flight
//
// The window is titled "Qt floor probe" for xdotool to find.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The size of the game's main window, and of the rectangle: the Sensors window's running light
// and its neighbourhood, the largest of the game's regular changes at rest.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
const QRect kChangedRect(500, 400, 31, 17);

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
    paintChangedRect(painter);
  }
  void paintChangedRect(QPainter& painter) const {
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

// The area the points move in, as large as the game's view and clear of the changed
// rectangle, and how far a key moves them.
const QRect kPointArea(10, 10, 378, 372);
constexpr int kPointStep = 13;

class FlyingWindow : public RepaintingWindow {
 public:
  FlyingWindow(int hertz, int points) : RepaintingWindow(hertz) {
    // Spread over the area as the view's stars are, none on another's column.
    for (int i = 0; i < points; ++i) {
      points_.emplace_back(kPointArea.left() + 37 * i % kPointArea.width(),
                           kPointArea.top() + 23 * i % kPointArea.height());
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    event->accept();
    if (event->isAutoRepeat()) return;
    QRegion changed;
    for (QPoint& point : points_) {
      changed += QRect(point, QSize(1, 1));
      const int y = point.y() - kPointArea.top() + kPointStep;
      point.setY(kPointArea.top() + y % kPointArea.height());
      changed += QRect(point, QSize(1, 1));
    }
    update(changed);
  }
  void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    paintChangedRect(painter);
    for (const QRect& piece : event->region()) {
      if (piece.intersects(kPointArea)) painter.fillRect(piece, Qt::black);
    }
    // The painter is clipped to the repaint: after a key every point is in it, and a point
    // outside it costs a clipped call, not a search of the region.
    if (!event->region().intersects(kPointArea)) return;
    for (const QPoint& point : points_) painter.fillRect(QRect(point, QSize(1, 1)), Qt::white);
  }

 private:
  std::vector<QPoint> points_;
};

int usage() {
  std::fputs(
      "usage: qt_floor_probe repaint HZ | qt_floor_probe keys | qt_floor_probe flight HZ N\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  const int hertz = argc >= 3 ? std::atoi(argv[2]) : 0;
  const int points = argc >= 4 ? std::atoi(argv[3]) : 0;
  const bool valid =
      (mode == "repaint" && argc == 3 && hertz > 0 && hertz <= 1000) ||
      (mode == "keys" && argc == 2) ||
      (mode == "flight" && argc == 4 && hertz > 0 && hertz <= 1000 && points > 0 && points <= 1000);
  if (!valid) return usage();
  // As the game does: plain images, not shared memory, for small repaints, and Qt's own event
  // loop, not GLib's.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (mode == "repaint") {
    window = std::make_unique<RepaintingWindow>(hertz);
  } else if (mode == "keys") {
    window = std::make_unique<KeyTakingWindow>();
  } else {
    window = std::make_unique<FlyingWindow>(hertz, points);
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
