// Keys in a bound window: key preview takes every key first and keeps it from the focused
// widget; without it only a focused drawing area takes keys; menu shortcuts still work.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/menu.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

using Keys = std::vector<std::pair<int, int>>;

class KeysTest : public QtAdapterTest {
 protected:
  void SetUp() override {
    window.setRect(pixelRect(0, 0, 300, 200));
    window.onKeyDown = [this](int& code, int& shift) { downs.emplace_back(code, shift); };
    window.onKeyUp = [this](int& code, int& shift) { ups.emplace_back(code, shift); };
    bar.setRect(pixelRect(10, 10, 200, 17));
    bar.setRange(0, 100, 1, 10);
    bar.setValue(50);
    bar.setTabIndex(0);
    window.add(bar);
    area.setRect(pixelRect(10, 40, 100, 100));
    area.onKeyDown = [this](int& code, int& shift) { areaDowns.emplace_back(code, shift); };
    window.add(area);
  }

  // Sends a key to whatever widget has the focus, with the state X11 reports: the modifiers
  // held before the event.
  static void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, qtKey, modifiers);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  void showAndFocusBar() {
    showWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));
    qt.widgetOf(bar)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), qt.widgetOf(bar));
  }

  Window window{qt, "Main"};
  ScrollBar bar{"hsbSpeed", false};
  DrawingArea area{"picView"};
  Keys downs;
  Keys ups;
  Keys areaDowns;
};

TEST_F(KeysTest, PreviewTakesArrowsFromAFocusedScrollBar) {
  window.setKeyPreview(true);
  showAndFocusBar();

  key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
  key(QEvent::KeyRelease, Qt::Key_Right, Qt::ControlModifier);
  key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);

  EXPECT_EQ(downs, (Keys{{17, 2}, {39, 2}, {107, 0}}));
  EXPECT_EQ(ups, (Keys{{39, 2}, {17, 0}}));
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(static_cast<QScrollBar*>(qt.widgetOf(bar))->value(), 50);
}

TEST_F(KeysTest, WithoutPreviewTheFocusedScrollBarKeepsItsArrows) {
  ScrollBar vertical("vsbDepth", true);
  vertical.setRect(pixelRect(250, 10, 17, 150));
  vertical.setRange(0, 100, 1, 10);
  vertical.setValue(50);
  window.add(vertical);
  showAndFocusBar();
  struct Case {
    ScrollBar* bar;
    int key;
    int value;
  };
  // Right and Down move towards the maximum, as on any classic scroll bar.
  const Case cases[] = {{&bar, Qt::Key_Right, 51},    {&bar, Qt::Key_Left, 50},
                        {&bar, Qt::Key_PageDown, 60}, {&vertical, Qt::Key_Down, 51},
                        {&vertical, Qt::Key_Up, 50},  {&vertical, Qt::Key_PageDown, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    qt.widgetOf(*c.bar)->setFocus(Qt::MouseFocusReason);
    key(QEvent::KeyPress, c.key, Qt::NoModifier);
    EXPECT_EQ(c.bar->value(), c.value);
  }
  EXPECT_TRUE(downs.empty());
}

TEST_F(KeysTest, WithoutPreviewAFocusedDrawingAreaTakesKeys) {
  showWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));
  area.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), qt.widgetOf(area));

  key(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);

  EXPECT_EQ(areaDowns, (Keys{{38, 1}}));
  EXPECT_TRUE(downs.empty());
}

TEST_F(KeysTest, MenuShortcutWorksUnderKeyPreview) {
  MenuItem game("mnuGame", "&Game");
  MenuItem debug("mnuDebug", "&Debug", Shortcut{112, 3});
  game.add(debug);
  window.addMenu(game);
  int debugs = 0;
  debug.onClick = [&] { ++debugs; };
  window.setKeyPreview(true);
  showAndFocusBar();

  // Goes through Qt's shortcut handling before any key event, as a real key press does.
  QTest::keyClick(qt.widgetOf(bar), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);

  EXPECT_EQ(debugs, 1);
  // The plain key still reaches the preview.
  QTest::keyClick(qt.widgetOf(bar), Qt::Key_F1);
  EXPECT_EQ(debugs, 1);
  EXPECT_EQ(downs.back(), (std::pair<int, int>{112, 0}));
}

}  // namespace
}  // namespace platform::qt::testing
