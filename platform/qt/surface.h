// The widget of a container: a window's client area, a drawing area or a group box. It paints
// its back colour, its frame, a drawing area's persistent layer and the drawn elements, and
// turns mouse actions on it into the model's clicks, double-clicks and button releases.
#pragma once

#include <QRect>
#include <QRgb>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/control.h"

namespace platform::qt {

class Surface : public QWidget {
 public:
  Surface(Container& container, QWidget* parent);

  // The top left of the container's inner area, in this widget's pixels.
  QPoint innerOrigin() const;
  // Asks for a repaint of a part. A few parts asked for before the next paint stay apart; past
  // that they merge into one rectangle, so many scattered points never make a costly region.
  void invalidate(const QRect& rect);
  void invalidate(const QRegion& region);
  // Notes a pixel of a drawing area's layer that changed, in layer pixels, with the value it
  // held before. Before the next paint each is compared with what it was at the last paint,
  // so that a point erased and plotted again in the same turn costs no repaint.
  void pixelChanged(int x, int y, QRgb before);
  // Notes that the whole layer changed.
  void layerCleared();
  // Asks for the repaint of every noted layer pixel that differs from the screen.
  void flushLayer();
  // Forgets the container: the widget is about to go and must not reach the model again.
  void detach() { container_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The model point under a mouse position, in twips of the inner area.
  QPointF toInnerTwips(QPointF position) const;
  // Adds a part to the pending one; whether it may still be asked for apart.
  bool notePending(const QRect& bounds);
  // Queues the flush of the layer's changes for when the turn ends.
  void queueFlush();

  Container* container_;
  // The part asked for since the last paint, and in how many pieces.
  QRect pending_;
  int pendingPieces_ = 0;
  // The layer pixels changed since the last flush, as an index into the layer and the value
  // before the change, in the order of the changes; whether the whole layer changed; and the
  // size of the layer the screen shows.
  std::vector<std::pair<int, QRgb>> changedPixels_;
  bool layerCleared_ = false;
  QSize shownSize_;
  bool flushQueued_ = false;
  // The element a button went down on; a left button's release over it makes a click.
  Control* pressed_ = nullptr;
  // The release that ends a double-click makes no second click.
  bool doubleClicked_ = false;
};

}  // namespace platform::qt
