#include "platform/qt/windowed_controls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/fonts.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

QString toQString(const std::string& text) {
  return QString::fromStdString(text);
}

// A scroll bar whose keys move as on a classic one, whatever its orientation: Right, Down
// and Page Down towards the maximum. Qt inverts a scroll bar's keys for the wheel's sake,
// which turns a horizontal bar's arrows the wrong way round.
class ClassicScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const SliderAction action = actionFor(event->key());
    if (action == SliderNoAction) {
      QScrollBar::keyPressEvent(event);
      return;
    }
    triggerAction(action);
    event->accept();
  }

 private:
  static SliderAction actionFor(int key) {
    switch (key) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        return SliderSingleStepAdd;
      case Qt::Key_Left:
      case Qt::Key_Up:
        return SliderSingleStepSub;
      case Qt::Key_PageDown:
        return SliderPageStepAdd;
      case Qt::Key_PageUp:
        return SliderPageStepSub;
      case Qt::Key_Home:
        return SliderToMinimum;
      case Qt::Key_End:
        return SliderToMaximum;
      default:
        return SliderNoAction;
    }
  }
};

// A list box that selects nothing by taking the focus: Qt's view makes its first entry the
// current one on focus, which would select it; a classic list box leaves the selection to the
// user, and its arrows then start from the first entry.
class ClassicListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCurrent = currentRow() >= 0;
    // The model hears nothing of the current entry the view picks here.
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    if (!hadCurrent) setCurrentRow(-1);
  }
};

QWidget* createButtonWidget(Button& button, QWidget* parent, QObject* context) {
  auto* widget = new QPushButton(parent);
  QObject::connect(widget, &QPushButton::clicked, context, [&button] { deliverClick(button); });
  return widget;
}

QWidget* createCheckBoxWidget(CheckBox& box, QWidget* parent, QObject* context) {
  auto* widget = new QCheckBox(parent);
  // The widget has already toggled itself, as the model's click does.
  QObject::connect(widget, &QCheckBox::clicked, context, [&box] { box.click(); });
  return widget;
}

QWidget* createOptionButtonWidget(OptionButton& option, QWidget* parent, QObject* context) {
  auto* widget = new QRadioButton(parent);
  // Exclusivity is the model's: it clears the container's other option buttons.
  widget->setAutoExclusive(false);
  QObject::connect(widget, &QRadioButton::clicked, context, [&option, widget] {
    // A click on a selected option leaves it selected, though the widget unchecked itself.
    {
      const QSignalBlocker quiet(widget);
      widget->setChecked(true);
    }
    option.click();
  });
  return widget;
}

QWidget* createScrollBarWidget(ScrollBar& bar, QWidget* parent, QObject* context) {
  auto* widget = new ClassicScrollBar(bar.vertical() ? Qt::Vertical : Qt::Horizontal, parent);
  // The value changes when the thumb is let go; while it is dragged, the model only scrolls.
  widget->setTracking(false);
  QObject::connect(widget, &QScrollBar::sliderMoved, context,
                   [&bar](int value) { bar.drag(value); });
  // Let go where it started, the thumb shows the value again; elsewhere valueChanged follows.
  QObject::connect(widget, &QScrollBar::sliderReleased, context,
                   [&bar, widget] { bar.setValue(widget->value()); });
  QObject::connect(widget, &QScrollBar::valueChanged, context,
                   [&bar](int value) { bar.setValue(value); });
  return widget;
}

// The selected row, or -1: the current row may stand on an entry that is not selected, as after
// Ctrl+click on the selected entry.
int selectedRow(const QListWidget& widget) {
  const QList<QListWidgetItem*> selected = widget.selectedItems();
  return selected.isEmpty() ? -1 : widget.row(selected.first());
}

QWidget* createListBoxWidget(ListBox& list, QWidget* parent, QObject* context) {
  auto* widget = new ClassicListBox(parent);
  QObject::connect(widget, &QListWidget::itemSelectionChanged, context,
                   [&list, widget] { list.setSelectedIndex(selectedRow(*widget)); });
  return widget;
}

void syncListBox(QListWidget& widget, const ListBox& list) {
  const auto& items = list.items();
  bool same = widget.count() == static_cast<int>(items.size());
  for (int row = 0; same && row < widget.count(); ++row) {
    same = widget.item(row)->text() == toQString(items[static_cast<std::size_t>(row)]);
  }
  if (!same) {
    widget.clear();
    for (const std::string& item : items) widget.addItem(toQString(item));
  }
  // Making an entry current selects it, and making none current clears the selection.
  if (selectedRow(widget) != list.selectedIndex()) widget.setCurrentRow(list.selectedIndex());
}

void syncScrollBar(QScrollBar& widget, const ScrollBar& bar) {
  widget.setRange(bar.min(), bar.max());
  widget.setSingleStep(bar.smallChange());
  widget.setPageStep(bar.largeChange());
  // While the user drags, the thumb stays under the pointer.
  if (!widget.isSliderDown()) widget.setValue(bar.value());
}

// The widget takes the font that every windowed control shows its text in.
QWidget* withControlFont(QWidget* widget) {
  widget->setFont(toQFont(Font{}, screenPixelRatio()));
  return widget;
}

}  // namespace

QWidget* createWindowedWidget(Button& button, QWidget* parent, QObject* context) {
  return withControlFont(createButtonWidget(button, parent, context));
}

QWidget* createWindowedWidget(CheckBox& box, QWidget* parent, QObject* context) {
  return withControlFont(createCheckBoxWidget(box, parent, context));
}

QWidget* createWindowedWidget(OptionButton& option, QWidget* parent, QObject* context) {
  return withControlFont(createOptionButtonWidget(option, parent, context));
}

QWidget* createWindowedWidget(ScrollBar& bar, QWidget* parent, QObject* context) {
  return withControlFont(createScrollBarWidget(bar, parent, context));
}

QWidget* createWindowedWidget(ListBox& list, QWidget* parent, QObject* context) {
  return withControlFont(createListBoxWidget(list, parent, context));
}

void syncWindowedWidget(QWidget& widget, const Control& control) {
  const QSignalBlocker quiet(&widget);
  control.visit(Overloaded{
      [&](const Button& button) {
        static_cast<QPushButton&>(widget).setText(toQString(button.caption()));
      },
      [&](const CheckBox& box) {
        auto& shown = static_cast<QCheckBox&>(widget);
        shown.setText(toQString(box.caption()));
        shown.setChecked(box.checked());
      },
      [&](const OptionButton& option) {
        auto& shown = static_cast<QRadioButton&>(widget);
        shown.setText(toQString(option.caption()));
        shown.setChecked(option.selected());
      },
      [&](const ScrollBar& bar) { syncScrollBar(static_cast<QScrollBar&>(widget), bar); },
      [&](const ListBox& list) { syncListBox(static_cast<QListWidget&>(widget), list); },
      [](const OneOf<Label, Shape, Image, DrawingArea, GroupBox, Timer, Window> auto&) {},
  });
}

}  // namespace platform::qt
