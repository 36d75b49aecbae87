// Keys in a bound window: key preview takes every key first and keeps it from the focused
// widget; without it only a focused drawing area takes keys; menu shortcuts still work. Tab and
// Shift+Tab move the focus through the model's tab order; the releases X11 sends with each
// repeat of a held key are dropped.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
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
  static void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers,
                  bool autoRepeat = false) {
    QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  static void press(int qtKey, Qt::KeyboardModifiers modifiers) {
    key(QEvent::KeyPress, qtKey, modifiers);
    key(QEvent::KeyRelease, qtKey, modifiers);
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

TEST_F(KeysTest, PreviewTakesEachKeyOnceWhicheverControlHasTheFocus) {
  ListBox list("lstCargo");
  list.setRect(pixelRect(120, 40, 100, 60));
  list.addItem("Dilithium");
  list.addItem("Latinum");
  list.setSelectedIndex(0);
  window.add(list);
  Button button("cmdGo");
  button.setRect(pixelRect(230, 40, 60, 25));
  window.add(button);
  CheckBox box("chkAuto");
  box.setRect(pixelRect(230, 80, 60, 25));
  window.add(box);
  window.setKeyPreview(true);
  showAndFocusBar();

  for (const Control* control :
       std::initializer_list<const Control*>{&bar, &list, &button, &box, &area}) {
    SCOPED_TRACE(control->name());
    // As a click gives it: a list box or a scroll bar takes the focus and the arrows with it.
    qt.widgetOf(*control)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), qt.widgetOf(*control));
    downs.clear();
    ups.clear();
    press(Qt::Key_Down, Qt::NoModifier);
    press(Qt::Key_Space, Qt::NoModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);

    EXPECT_EQ(downs, (Keys{{40, 0}, {32, 0}, {9, 2}}));
    EXPECT_EQ(ups, downs);
  }
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(list.selectedIndex(), 0);
  EXPECT_FALSE(box.checked());
}

TEST_F(KeysTest, TabAndShiftTabMoveTheFocusThroughTheTabOrderAndReachNoHandler) {
  // The area first, then the bar; a panel holding a button, hidden; then a visible button.
  area.setTabIndex(0);
  bar.setTabIndex(1);
  DrawingArea panel("picPanel");
  panel.setRect(pixelRect(120, 40, 100, 60));
  panel.setVisible(false);
  Button hidden("cmdHidden");
  hidden.setRect(pixelRect(5, 5, 60, 25));
  hidden.setTabIndex(2);
  panel.add(hidden);
  window.add(panel);
  Button last("cmdLast");
  last.setRect(pixelRect(230, 40, 60, 25));
  last.setTabIndex(3);
  window.add(last);
  int barFocus = 0;
  bar.onGotFocus = [&] { ++barFocus; };
  window.setKeyPreview(true);
  showWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));
  area.setFocus();

  struct Step {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const Control* focused;
  };
  // X11 reports Shift+Tab as Backtab with Shift held.
  const Step steps[] = {{Qt::Key_Tab, Qt::NoModifier, &bar},
                        {Qt::Key_Tab, Qt::NoModifier, &last},
                        {Qt::Key_Tab, Qt::NoModifier, &area},
                        {Qt::Key_Backtab, Qt::ShiftModifier, &last},
                        {Qt::Key_Backtab, Qt::ShiftModifier, &bar}};
  for (const Step& step : steps) {
    press(step.qtKey, step.modifiers);
    EXPECT_EQ(window.focused(), step.focused);
    EXPECT_EQ(QApplication::focusWidget(), qt.widgetOf(*step.focused));
  }
  EXPECT_TRUE(downs.empty());
  EXPECT_TRUE(ups.empty());
  EXPECT_EQ(barFocus, 2);
  EXPECT_EQ(bar.value(), 50);

  press(Qt::Key_Tab, Qt::AltModifier);
  EXPECT_EQ(downs, (Keys{{9, 4}}));
  EXPECT_EQ(window.focused(), &bar);
}

TEST_F(KeysTest, RepeatedReleasesOfAHeldKeyAreDropped) {
  window.setKeyPreview(true);
  showAndFocusBar();

  // Up held with Ctrl: X11 sends a release and a press with each repeat, and Qt marks them.
  // Only the real release at the end reaches the key-up handler, which fires on it.
  key(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
  for (int repeat = 0; repeat < 3; ++repeat) {
    key(QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier, true);
    key(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier, true);
  }
  key(QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier);

  EXPECT_EQ(downs, (Keys(4, {38, 2})));
  EXPECT_EQ(ups, (Keys{{38, 2}}));
  EXPECT_EQ(bar.value(), 50);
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
