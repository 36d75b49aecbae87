// The real widgets of buttons, check boxes, option buttons, scroll bars and list boxes, bound
// both ways to their controls.
#pragma once

#include <QObject>
#include <QWidget>

#include "platform/control.h"

namespace platform::qt {

// The kinds of controls that have a widget of their own.
template <typename Kind>
concept WindowedKind = OneOf<Kind, Button, CheckBox, OptionButton, ScrollBar, ListBox>;

// Creates the widget of a windowed control inside `parent`, its user actions wired to the
// control. The wiring belongs to `context`: disconnecting the widget from it cuts the wiring.
QWidget* createWindowedWidget(Button& button, QWidget* parent, QObject* context);
QWidget* createWindowedWidget(CheckBox& box, QWidget* parent, QObject* context);
QWidget* createWindowedWidget(OptionButton& option, QWidget* parent, QObject* context);
QWidget* createWindowedWidget(ScrollBar& bar, QWidget* parent, QObject* context);
QWidget* createWindowedWidget(ListBox& list, QWidget* parent, QObject* context);

// Brings the widget's caption, state, range or items in line with its control, without
// signalling back; the widget of any other kind of control has nothing to take.
void syncWindowedWidget(QWidget& widget, const Control& control);

}  // namespace platform::qt
