// Mouse actions on surfaces: clicks and double-clicks go to the frontmost element that takes
// them, releases and clicks on a drawing area's free space go to the area.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

// A sunken drawing area at (20, 20) with two overlapping images that log what they get.
class MouseTest : public QtAdapterTest {
 protected:
  void SetUp() override {
    window.setRect(pixelRect(0, 0, 300, 200));
    area.setRect(pixelRect(20, 20, 200, 150));
    area.setSunkenBorder(true);
    area.onClick = [this] { log.push_back("area click"); };
    area.onMouseUp = [this](int button, int shift, double x, double y) {
      log.push_back("area up " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(y)));
    };
    for (Image* image : {&front, &back}) {
      image->setPicture(testTile());
      image->onClick = [this, image] { log.push_back(image->name() + " click"); };
      image->onDblClick = [this, image] { log.push_back(image->name() + " dblclick"); };
    }
    front.setRect(pixelRect(10, 10, 6, 4));
    back.setRect(pixelRect(13, 12, 6, 4));
    area.add(front);
    area.add(back);
    window.add(area);
    showWindow(window);
    surface = qt.widgetOf(area);
  }

  // Sends one mouse event to the area's widget at a point of its inner area, in pixels.
  void send(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(x + 2, y + 2);  // the sunken border's two pixels
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(surface, &event);
  }

  void click(int x, int y, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    send(QEvent::MouseButtonPress, x, y, button, modifiers);
    send(QEvent::MouseButtonRelease, x, y, button, modifiers);
  }

  Window window{qt, "Main"};
  DrawingArea area{"picView"};
  Image front{"imgFront"};
  Image back{"imgBack"};
  QWidget* surface = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(MouseTest, ClickGoesToTheFrontmostImageUnderThePointer) {
  click(14, 13);  // where both images lie
  click(18, 15);  // the back image only
  EXPECT_EQ(log, (Log{"imgFront click", "imgBack click"}));
}

TEST_F(MouseTest, DoubleClickFollowsItsClickAndMakesNoSecondClick) {
  // What X11 gives Qt for a double-click.
  send(QEvent::MouseButtonPress, 14, 13);
  send(QEvent::MouseButtonRelease, 14, 13);
  send(QEvent::MouseButtonDblClick, 14, 13);
  send(QEvent::MouseButtonRelease, 14, 13);
  EXPECT_EQ(log, (Log{"imgFront click", "imgFront dblclick"}));
}

TEST_F(MouseTest, ImageKeepsWhatWentDownOnIt) {
  // Released elsewhere: no click, and the area gets no release either.
  send(QEvent::MouseButtonPress, 11, 11);
  send(QEvent::MouseButtonRelease, 100, 100);
  // Another button on an image.
  click(11, 11, Qt::RightButton);
  EXPECT_TRUE(log.empty());
}

TEST_F(MouseTest, FreeSpaceOfTheAreaGetsTheReleaseThenTheClick) {
  click(100, 50, Qt::LeftButton, Qt::ShiftModifier);
  click(30, 40, Qt::RightButton);
  EXPECT_EQ(log, (Log{"area up 1 1 1500 750", "area click", "area up 2 0 450 600"}));
}

TEST_F(MouseTest, HiddenOrHandlerlessElementsLetTheClickThrough) {
  front.setVisible(false);
  back.onClick = nullptr;
  back.onDblClick = nullptr;
  click(14, 13);
  EXPECT_EQ(log, (Log{"area up 1 0 210 195", "area click"}));
}

TEST_F(MouseTest, LabelInTheClientAreaTakesClicks) {
  Label label("lblTarget");
  label.setRect(pixelRect(240, 20, 40, 20));
  label.setTransparent(true);
  label.onClick = [this] { log.push_back("label click"); };
  window.add(label);
  QWidget* client = qt.clientAreaOf(window);

  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(250, 30));
  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(250, 60));

  EXPECT_EQ(log, (Log{"label click"}));
}

TEST_F(MouseTest, ClickingTheAreaGivesItTheFocus) {
  int focus = 0;
  area.onGotFocus = [&] { ++focus; };
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
  EXPECT_TRUE(area.hasFocus());
  EXPECT_EQ(focus, 1);
}

}  // namespace
}  // namespace platform::qt::testing
