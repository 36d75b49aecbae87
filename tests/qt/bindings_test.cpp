// Windowed controls bound both ways: what the user does reaches the model once, what the
// model says reaches the widget without echoing back.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "platform/controls.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

// Sets platform controls and the Qt widgets that mirror them against each other and checks both
// sides after a step. Tests add controls to the fixture's window, and once it is shown widget()
// finds the Qt counterpart. Input enters through the widget, by simulated clicks, keys and slider
// actions, or through the model's setters. Counters in the handlers tell whether a change was
// reported once, more than once or not at all.
class BindingsTest : public QtAdapterTest {
 protected:
  void SetUp() override { window.setRect(pixelRect(0, 0, 300, 200)); }

  // The cast is unchecked and the result is dereferenced at once, so W must be the widget class
  // that stands for this control, and the control must already have its widget. widgetOf gives
  // null once a control has been removed from its window.
  template <typename W>
  W& widget(const Control& control) {
    return *static_cast<W*>(qt.widgetOf(control));
  }

  // A user's click on a check box's or option button's indicator, at its left end.
  static void clickIndicator(QWidget& widget) {
    // Without a point, mouseClick aims at the widget's centre, which can lie beyond a short
    // caption, where a check box or option button does not react. In a widget 20 pixels high this
    // click lands at (6, 10).
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget.height() / 2));
  }

  // Built after qt, which it needs and which comes from the base class. It outlives the controls a
  // test body declares locally.
  Window window{qt, "Main"};
};

// A horizontal scroll bar over 0..100 that counts its handlers' runs.
class ScrollBarTest : public BindingsTest {
 protected:
  void SetUp() override {
    BindingsTest::SetUp();
    bar.setRect(pixelRect(10, 10, 200, 17));
    bar.setRange(0, 100, 1, 10);
    bar.setValue(20);
    // The handlers are attached after setValue(20), because setValue from code runs onChange too
    // and the counts have to start at 0.
    bar.onChange = [this] { ++changes; };
    bar.onScroll = [this] { ++scrolls; };
    window.add(bar);
    showWindow(window);
  }

  ScrollBar bar{"hsbSpeed", false};
  // changes counts settled values, scrolls counts moves of the thumb during a drag.
  int changes = 0;
  int scrolls = 0;
};

TEST_F(ScrollBarTest, WidgetTakesTheModelRangeStepsAndValue) {
  auto& widget = this->widget<QScrollBar>(bar);
  EXPECT_EQ(widget.orientation(), Qt::Horizontal);
  EXPECT_EQ(widget.minimum(), 0);
  EXPECT_EQ(widget.maximum(), 100);
  EXPECT_EQ(widget.singleStep(), 1);
  EXPECT_EQ(widget.pageStep(), 10);
  EXPECT_EQ(widget.value(), 20);
  // With tracking off, Qt keeps value() unchanged while the thumb is dragged and updates it on
  // release. The drag tests below build on that.
  EXPECT_FALSE(widget.hasTracking());

  // 70 fits 0..100 but not the 0..50 set next, so the second call has to pull the value down to 50
  // on both sides.
  bar.setValue(70);
  bar.setRange(0, 50, 2, 5);
  EXPECT_EQ(widget.value(), 50);
  EXPECT_EQ(widget.singleStep(), 2);
  // Only the model's own setValue ran onChange; the widget echoed nothing. The value stays
  // inside the new range in the model as on the screen.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar.value(), 50);
}

TEST_F(ScrollBarTest, ArrowAndPageStepsChangeTheValueOnce) {
  auto& widget = this->widget<QScrollBar>(bar);
  // The slider is not held down here, so each action settles at once: 20 + 1 = 21, then 21 - 10 =
  // 11, with no scroll reported.
  widget.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.value(), 21);
  EXPECT_EQ(changes, 1);
  widget.triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar.value(), 11);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(scrolls, 0);
}

TEST_F(ScrollBarTest, DraggingScrollsAndLettingGoChanges) {
  auto& widget = this->widget<QScrollBar>(bar);
  // Marks the thumb as held, so the position changes that follow count as drag moves and not as
  // new values.
  widget.setSliderDown(true);
  widget.setSliderPosition(45);
  widget.setSliderPosition(60);

  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, 0);
  // In mid-drag the model holds two numbers: the value stays at 20 while the thumb is at 60.
  // Letting go commits the 60 as one change, however many moves came before.
  EXPECT_EQ(bar.value(), 20);
  EXPECT_EQ(bar.thumbValue(), 60);
  EXPECT_EQ(widget.sliderPosition(), 60);

  widget.setSliderDown(false);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar.value(), 60);
}

TEST_F(ScrollBarTest, DragLetGoWhereItStartedLeavesTheValue) {
  auto& widget = this->widget<QScrollBar>(bar);
  widget.setSliderDown(true);
  widget.setSliderPosition(45);
  // Back at 20 the position equals the value Qt still holds, so the release has nothing to commit.
  // The model's thumb has to return as well.
  widget.setSliderPosition(20);
  widget.setSliderDown(false);

  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bar.value(), 20);
  EXPECT_EQ(bar.thumbValue(), 20);
}

TEST_F(ScrollBarTest, HandlerThatClampsTheValueMovesTheThumbBack) {
  bar.onChange = [this] {
    ++changes;
    // setValue runs this handler again from inside itself. Letting go at 90 gives the first run,
    // which sets 50; the second run finds 50 > 50 false and stops, hence two changes.
    if (bar.value() > 50) bar.setValue(50);
  };
  auto& widget = this->widget<QScrollBar>(bar);
  widget.setSliderDown(true);
  widget.setSliderPosition(90);
  widget.setSliderDown(false);

  EXPECT_EQ(bar.value(), 50);
  // The correction comes while the widget is still reporting its own change, so suppressing echoes
  // must not also swallow this update, or the thumb would stay at 90.
  EXPECT_EQ(widget.value(), 50);
  EXPECT_EQ(changes, 2);
}

TEST_F(BindingsTest, CheckBoxClickTogglesTheModelAndRunsItsHandler) {
  CheckBox box("chkAuto");
  box.setRect(pixelRect(10, 10, 120, 20));
  box.setCaption("Auto");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  window.add(box);
  showWindow(window);
  auto& widget = this->widget<QCheckBox>(box);
  EXPECT_EQ(widget.text(), QString("Auto"));

  clickIndicator(widget);
  EXPECT_TRUE(box.checked());
  EXPECT_EQ(clicks, 1);

  box.setChecked(false);  // from code: no handler
  EXPECT_FALSE(widget.isChecked());
  EXPECT_EQ(clicks, 1);

  // A handler that refuses the change leaves the widget as the model says.
  box.onClick = [&] { box.setChecked(false); };
  // Both sides end unchecked only if the model is toggled before the handler runs and the
  // handler's correction reaches the widget during its own click.
  clickIndicator(widget);
  EXPECT_FALSE(box.checked());
  EXPECT_FALSE(widget.isChecked());
}

TEST_F(BindingsTest, OptionButtonsAreExclusiveAsTheModelSays) {
  OptionButton slow("optSlow");
  slow.setRect(pixelRect(10, 10, 100, 20));
  OptionButton fast("optFast");
  fast.setRect(pixelRect(10, 40, 100, 20));
  int fastClicks = 0;
  fast.onClick = [&] { ++fastClicks; };
  window.add(slow);
  window.add(fast);
  slow.setSelected(true);
  showWindow(window);
  auto& slowWidget = this->widget<QRadioButton>(slow);
  auto& fastWidget = this->widget<QRadioButton>(fast);
  // With Qt's exclusivity on, Qt would clear sibling buttons by itself and refuse to uncheck the
  // checked one from code, so the model could not decide.
  EXPECT_FALSE(fastWidget.autoExclusive());
  EXPECT_TRUE(slowWidget.isChecked());

  clickIndicator(fastWidget);
  EXPECT_TRUE(fast.selected());
  EXPECT_FALSE(slow.selected());
  EXPECT_FALSE(slowWidget.isChecked());
  EXPECT_EQ(fastClicks, 1);

  // Clicking the selected option keeps it selected and still runs its handler.
  clickIndicator(fastWidget);
  EXPECT_TRUE(fast.selected());
  // A radio button that is not auto-exclusive toggles off when clicked again, so the check has to
  // be restored from the model.
  EXPECT_TRUE(fastWidget.isChecked());
  EXPECT_EQ(fastClicks, 2);
}

TEST_F(BindingsTest, ListBoxItemsAndSelectionGoBothWays) {
  ListBox list("lstCargo");
  list.setRect(pixelRect(10, 10, 120, 100));
  list.addItem("Dilithium");
  list.addItem("Latinum");
  window.add(list);
  showWindow(window);
  auto& widget = this->widget<QListWidget>(list);
  ASSERT_EQ(widget.count(), 2);
  EXPECT_EQ(widget.item(1)->text(), QString("Latinum"));
  EXPECT_EQ(widget.currentRow(), -1);

  list.addItem("Tea");
  list.setSelectedIndex(2);
  EXPECT_EQ(widget.count(), 3);
  EXPECT_EQ(widget.currentRow(), 2);

  // Stands in for the user's choice: changing the current row from the Qt side selects it, and the
  // model has to follow.
  widget.setCurrentRow(0);
  EXPECT_EQ(list.selectedIndex(), 0);
  EXPECT_EQ(list.selectedText(), "Dilithium");

  list.clear();
  EXPECT_EQ(widget.count(), 0);
}

// Ctrl+click on the selected entry leaves it the view's current entry but selects nothing, and
// the model then has nothing selected either.
TEST_F(BindingsTest, AListBoxSelectionIsWhatTheViewShowsSelected) {
  ListBox list("lstCargo");
  list.setRect(pixelRect(10, 10, 120, 100));
  list.addItem("Dilithium");
  list.addItem("Latinum");
  window.add(list);
  showWindow(window);
  auto& widget = this->widget<QListWidget>(list);
  // visualItemRect gives viewport coordinates, so the clicks below go to the viewport and not to
  // the list widget itself.
  const QPoint latinum = widget.visualItemRect(widget.item(1)).center();

  QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, latinum);
  ASSERT_EQ(list.selectedText(), "Latinum");
  QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::ControlModifier, latinum);

  ASSERT_TRUE(widget.selectedItems().isEmpty());
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_EQ(list.selectedText(), "");
}

// Taking the focus selects nothing; the arrows then select from the first entry, in the widget
// and in the model alike, and a refill drops the selection.
TEST_F(BindingsTest, AListBoxSelectsNothingByTakingTheFocus) {
  ListBox list("lstCargo");
  list.setRect(pixelRect(10, 10, 120, 100));
  // The tab index lets the list take the focus when the window opens; the wait below is needed
  // because focus arrives only with an active window.
  list.setTabIndex(0);
  list.addItem("Dilithium");
  list.addItem("Latinum");
  window.add(list);
  showWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));
  auto& widget = this->widget<QListWidget>(list);
  ASSERT_TRUE(widget.hasFocus());
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_TRUE(widget.selectedItems().isEmpty());

  // With nothing selected, the first Down must land on entry 0 and not step past it to entry 1.
  QTest::keyClick(&widget, Qt::Key_Down);
  EXPECT_EQ(list.selectedText(), "Dilithium");
  EXPECT_TRUE(widget.item(0)->isSelected());
  QTest::keyClick(&widget, Qt::Key_Down);
  EXPECT_EQ(list.selectedText(), "Latinum");

  list.clear();
  list.addItem("Tea");
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_TRUE(widget.selectedItems().isEmpty());
  // After the refill Up also starts at the first entry, so no position from the old items may
  // linger.
  QTest::keyClick(&widget, Qt::Key_Up);
  EXPECT_EQ(list.selectedText(), "Tea");
}

TEST_F(BindingsTest, ButtonClicksAndFollowsCaptionStateAndPlace) {
  Button button("cmdEngage");
  button.setRect(pixelRect(10, 10, 80, 25));
  button.setCaption("Engage");
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  window.add(button);
  showWindow(window);
  auto& widget = this->widget<QPushButton>(button);

  QTest::mouseClick(&widget, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  button.setCaption("Disengage");
  button.setRect(pixelRect(20, 30, 90, 20));
  button.setEnabled(false);
  EXPECT_EQ(widget.text(), QString("Disengage"));
  EXPECT_EQ(widget.geometry(), QRect(20, 30, 90, 20));
  // Qt delivers no click to a disabled widget, so the count stays at 1.
  QTest::mouseClick(&widget, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  button.setVisible(false);
  EXPECT_FALSE(widget.isVisible());
}

TEST_F(BindingsTest, FocusGoesBothWaysAndTheTabOrderFollowsTabIndex) {
  Button third("cmdThird");
  third.setTabIndex(2);
  Button first("cmdFirst");
  first.setTabIndex(0);
  ScrollBar second("vsbSecond", true);
  second.setTabIndex(1);
  Button untabbed("cmdUntabbed");
  for (Control* control : std::initializer_list<Control*>{&third, &first, &second, &untabbed}) {
    // The size is read before the add, so the tops are 10, 40, 70 and 100. The controls join in an
    // order unlike their tab indexes, so a focus chain built from the order of adding would fail.
    control->setRect(pixelRect(10, 10 + 30 * static_cast<int>(window.children().size()), 80, 25));
    window.add(*control);
  }
  int secondFocus = 0;
  second.onGotFocus = [&] { ++secondFocus; };
  showWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(qt.widgetOf(window)));

  EXPECT_EQ(qt.widgetOf(first)->nextInFocusChain(), qt.widgetOf(second));
  EXPECT_EQ(qt.widgetOf(second)->nextInFocusChain(), qt.widgetOf(third));
  // A control without a tab index can take the focus by a click but is skipped by the Tab key.
  EXPECT_EQ(qt.widgetOf(untabbed)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(qt.widgetOf(first)->focusPolicy(), Qt::StrongFocus);

  third.setFocus();
  EXPECT_TRUE(qt.widgetOf(third)->hasFocus());

  qt.widgetOf(second)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(second.hasFocus());
  EXPECT_EQ(secondFocus, 1);
  EXPECT_TRUE(qt.widgetOf(second)->hasFocus());
}

TEST_F(BindingsTest, ControlsAddedAndRemovedLaterGetAndLoseTheirWidgets) {
  showWindow(window);
  DrawingArea area("picView");
  area.setRect(pixelRect(10, 10, 100, 100));
  Button inside("cmdInside");
  inside.setRect(pixelRect(5, 5, 40, 20));
  area.add(inside);

  // The button already sits in the area, so this one call has to create both widgets, the inner
  // one as a child of the outer.
  window.add(area);
  QWidget* areaWidget = qt.widgetOf(area);
  ASSERT_NE(areaWidget, nullptr);
  ASSERT_NE(qt.widgetOf(inside), nullptr);
  EXPECT_EQ(qt.widgetOf(inside)->parentWidget(), areaWidget);
  // Qt leaves a child added to an already visible parent hidden until it is shown explicitly.
  EXPECT_TRUE(qt.widgetOf(inside)->isVisible());

  window.remove(area);
  EXPECT_EQ(qt.widgetOf(area), nullptr);
  EXPECT_EQ(qt.widgetOf(inside), nullptr);
  // The controls outlive their widgets here, so removal has to cut the link through which the
  // model reports its changes.
  EXPECT_EQ(area.observer(), nullptr);
  inside.setCaption("gone");  // reaches nothing
}

}  // namespace
}  // namespace platform::qt::testing
