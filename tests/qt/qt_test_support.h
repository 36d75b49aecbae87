// What the widget tests share: a Qt platform per test, windows put on the offscreen screen,
// model places given in pixels, and pixels read back.
#pragma once

#include <gtest/gtest.h>
#include <QImage>
#include <ostream>
#include <string>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/qt/qt_platform.h"
#include "platform/window.h"

namespace platform {
void PrintTo(const Color& color, std::ostream* out);
}  // namespace platform

namespace platform::qt::testing {

// Names each case of a table by its `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// A model rectangle given in pixels.
Rect pixelRect(int x, int y, int width, int height);

Color colorAt(const QImage& image, int x, int y);

// The picture the tests draw: 6 x 4 pixels, its left half red and its right half blue.
Picture testTile();

class QtAdapterTest : public ::testing::Test {
 protected:
  // Loads and shows a window, then waits until Qt has put it on the screen.
  void showWindow(Window& window);
  // The client area rendered afresh.
  QImage renderClient(const Window& window);
  // The client area as it is on the screen now, without painting anything.
  QImage screenClient(const Window& window);

  QtPlatform qt;
};

}  // namespace platform::qt::testing
