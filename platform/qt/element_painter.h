// Paints the drawn elements of a surface (labels, shapes and images), which have no widget
// of their own.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/control.h"

namespace platform::qt {

// The kinds of controls drawn on their container's surface, without a widget of their own.
template <typename Kind>
concept DrawnKind = OneOf<Kind, Label, Shape, Image>;

bool isDrawnElement(const Control& control);

// The pixels an element may cover when painted with its inner area's top left at `origin`:
// its box, widened by a border that straddles its edge or by an unstretched picture.
QRect elementBounds(const Control& control, QPoint origin);

void paintElement(QPainter& painter, const Control& control, QPoint origin);

}  // namespace platform::qt
