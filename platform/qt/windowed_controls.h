// The real widgets of buttons, check boxes, option buttons, scroll bars and list boxes, bound
// both ways to their controls.
#pragma once

#include <QObject>
#include <QWidget>

#include "platform/control.h"

namespace platform::qt {

bool isWindowedControl(const Control& control);

// Creates the widget of a windowed control inside `parent`, its user actions wired to the
// control. The wiring belongs to `context`: disconnecting the widget from it cuts the wiring.
QWidget* createWindowedWidget(Control& control, QWidget* parent, QObject* context);

// Brings the widget's caption, state, range or items in line with its control, without
// signalling back.
void syncWindowedWidget(QWidget& widget, const Control& control);

}  // namespace platform::qt
