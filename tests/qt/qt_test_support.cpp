/*
 * Turns pixel sizes into model units, 15 to a pixel, and reads shown windows back as images whose
 * pixels colorAt turns into model colours. A test calls showWindow before screenClient, which
 * copies only what is already on the screen.
 */
#include "qt_test_support.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace platform {

// The int conversion matters: a stream prints a std::uint8_t as a character.
void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgb(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ")";
}

}  // namespace platform

namespace platform::qt::testing {

Rect pixelRect(int x, int y, int width, int height) {
  return Rect{x * 15.0, y * 15.0, width * 15.0, height * 15.0};
}

Color colorAt(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return Color{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb))};
}

Picture testTile() {
  return Picture{"qt_test_tile", 6 * 15.0, 4 * 15.0};
}

void QtAdapterTest::showWindow(Window& window) {
  window.show();
  QWidget* top = qt.widgetOf(window);
  ASSERT_NE(top, nullptr);
  // A failed ASSERT leaves only this function, so the calling test runs on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
}

QImage QtAdapterTest::renderClient(const Window& window) {
  return qt.clientAreaOf(window)->grab().toImage();
}

QImage QtAdapterTest::screenClient(const Window& window) {
  QWidget* client = qt.clientAreaOf(window);
  QWidget* top = client->window();
  // grabWindow takes an offset within the top-level window, so the client area's origin is mapped
  // there first.
  const QPoint at = client->mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), client->width(), client->height())
      .toImage();
}

}  // namespace platform::qt::testing
