#include "platform/qt/surface.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/element_painter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/units.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

// The classic sunken frame: a grey and a black line at the top left, a white and a light line
// at the bottom right.
constexpr Color kShadow{128, 128, 128};
constexpr Color kDarkShadow{0, 0, 0};
constexpr Color kHighlight{255, 255, 255};
constexpr Color kLight{227, 227, 227};

// The pixels of the group frame's caption from the frame's left edge.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

Color backColorOf(const Control& control) {
  return control.visit(Overloaded{
      [](const OneOf<Window, DrawingArea, GroupBox> auto& container) {
        return container.backColor();
      },
      // Only containers have surfaces.
      [](const OneOf<Label, Shape, Image, Button, CheckBox, OptionButton, ScrollBar, ListBox,
                     Timer> auto&) { return colors::kControlFace; },
  });
}

void drawLine(QPainter& painter, Color color, int x1, int y1, int x2, int y2) {
  painter.setPen(toQColor(color));
  painter.drawLine(x1, y1, x2, y2);
}

void paintSunkenFrame(QPainter& painter, const QRect& r) {
  drawLine(painter, kShadow, r.left(), r.top(), r.right(), r.top());
  drawLine(painter, kShadow, r.left(), r.top(), r.left(), r.bottom());
  drawLine(painter, kDarkShadow, r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  drawLine(painter, kDarkShadow, r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
  drawLine(painter, kHighlight, r.left(), r.bottom(), r.right(), r.bottom());
  drawLine(painter, kHighlight, r.right(), r.top(), r.right(), r.bottom());
  drawLine(painter, kLight, r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
  drawLine(painter, kLight, r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

// An etched frame whose top line runs through the middle of the caption.
void paintGroupFrame(QPainter& painter, const GroupBox& group, const QRect& r) {
  const QFont font = toQFont(Font{}, painter.device()->devicePixelRatioF());
  const QFontMetrics metrics(font);
  const int top = metrics.height() / 2;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(toQColor(kShadow));
  painter.drawRect(r.left(), top, r.width() - 2, r.height() - top - 2);
  painter.setPen(toQColor(kHighlight));
  painter.drawRect(r.left() + 1, top + 1, r.width() - 2, r.height() - top - 2);
  if (group.caption().empty()) return;
  const QString caption = QString::fromStdString(group.caption());
  const QRect text(r.left() + kCaptionIndent, r.top(),
                   metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height());
  painter.fillRect(text, toQColor(group.backColor()));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

// The layer's own pixels, not a copy. A pixel is either untouched (all zero) or drawn fully
// opaque, so the pixels read the same as premultiplied ones, which the painter blends as they
// are instead of converting the image at every paint.
QImage layerImage(const PixelLayer& layer) {
  return QImage(reinterpret_cast<const uchar*>(layer.data()), layer.width(), layer.height(),
                layer.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

int buttonBits(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

Surface::Surface(Container& container, QWidget* parent) : QWidget(parent), container_(&container) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint Surface::innerOrigin() const {
  if (container_ == nullptr) return {};
  const int inner = toPixels(container_->innerOffset());
  return QPoint(inner, inner);
}

// Only the widget's own pixels are asked for: a part beyond its edge would never be painted,
// and the pending part would then never be done. A single rectangle stays a rectangle, which
// Qt marks for repaint without building a region.
void Surface::invalidate(const QRect& rect) {
  const QRect visible = rect & this->rect();
  if (visible.isEmpty()) return;
  if (notePending(visible)) {
    update(visible);
  } else {
    update(pending_);
  }
}

void Surface::invalidate(const QRegion& region) {
  const QRegion visible = region & this->rect();
  if (visible.isEmpty()) return;
  if (notePending(visible.boundingRect())) {
    update(visible);
  } else {
    update(pending_);
  }
}

bool Surface::notePending(const QRect& bounds) {
  constexpr int kMaxPieces = 48;
  pending_ |= bounds;
  return ++pendingPieces_ <= kMaxPieces;
}

void Surface::pixelChanged(int x, int y, QRgb before) {
  const DrawingArea* area = container_ != nullptr ? container_->self().as<DrawingArea>() : nullptr;
  if (area == nullptr) return;
  const int index = y * area->layer().width() + x;
  // A view refresh erases each star and plots it again at once, most often in the same place:
  // a change right after one to the same pixel keeps the value noted first, and a pixel back
  // at that value needs no repaint at all, so it costs no note and no read at the flush.
  if (!changedPixels_.empty() && changedPixels_.back().first == index) {
    if (area->layer().data()[index] == changedPixels_.back().second) changedPixels_.pop_back();
    return;
  }
  changedPixels_.emplace_back(index, before);
  queueFlush();
}

void Surface::layerCleared() {
  layerCleared_ = true;
  queueFlush();
}

void Surface::queueFlush() {
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(this, &Surface::flushLayer, Qt::QueuedConnection);
}

void Surface::flushLayer() {
  flushQueued_ = false;
  const DrawingArea* area = container_ != nullptr ? container_->self().as<DrawingArea>() : nullptr;
  if (area == nullptr) return;
  const PixelLayer& layer = area->layer();
  const QPoint origin = innerOrigin();
  const QSize size(layer.width(), layer.height());
  if (std::exchange(layerCleared_, false) || size != shownSize_) {
    shownSize_ = size;
    changedPixels_.clear();
    invalidate(QRect(origin, size));
    return;
  }
  // A pixel changed more than once since the last flush showed the first value noted for it;
  // only the pixels whose colour now differs from that are repainted. They go as runs of each
  // row: the stars of a view or the ships of a chart are scattered points, and a region of
  // just those points is far less to paint and to send to the display than the rectangle
  // around them.
  std::stable_sort(changedPixels_.begin(), changedPixels_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const PixelLayer::Pixel* now = layer.data();
  const int count = size.width() * size.height();
  std::vector<QRect> runs;
  int previous = -1;
  for (const auto& [index, before] : changedPixels_) {
    const bool repeated = index == previous;
    previous = index;
    if (repeated || index >= count || now[index] == before) continue;
    const int x = index % size.width();
    const int y = index / size.width();
    if (!runs.empty() && runs.back().top() == y && runs.back().right() == x - 1) {
      runs.back().setRight(x);
    } else {
      runs.emplace_back(x, y, 1, 1);
    }
  }
  changedPixels_.clear();
  if (runs.empty()) return;
  // Rows in order, each row's runs apart and not touching, as QRegion::setRects needs them.
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  invalidate(region.translated(origin));
}

void Surface::paintEvent(QPaintEvent* event) {
  if (event->rect().contains(pending_)) {
    pending_ = QRect();
    pendingPieces_ = 0;
  }
  if (container_ == nullptr) return;
  const Control& self = container_->self();
  QPainter painter(this);
  const QPoint origin = innerOrigin();
  // Scattered points repaint a region of many small pieces; painting each piece, not their
  // bounding box, keeps a thrust's star shift to a few hundred pixels of work. Most pieces lie
  // on drawn layer pixels alone and take one painter call: a fill where they are all of one
  // colour, as a moved star's old and new pixels are, which costs far less than copying from
  // the layer image; the others show the back colour, the frame, and then the layer over
  // both.
  const QColor back = toQColor(backColorOf(self));
  const DrawingArea* area = self.as<DrawingArea>();
  const PixelLayer* layer = area != nullptr && !area->layer().empty() ? &area->layer() : nullptr;
  const QImage pixels = layer != nullptr ? layerImage(*layer) : QImage();
  const QRect layerArea(origin, pixels.size());
  const QRect frameInside = rect().adjusted(origin.x(), origin.y(), -origin.x(), -origin.y());
  std::vector<QRect> layered;
  for (const QRect& piece : event->region()) {
    const QRect source = piece.translated(-origin);
    if (layer != nullptr && layerArea.contains(piece) && frameInside.contains(piece)) {
      if (const std::optional<Color> color =
              layer->drawnColorOfAll(source.x(), source.y(), source.width(), source.height())) {
        painter.fillRect(piece, toQColor(*color));
        continue;
      }
      if (layer->drawnAll(source.x(), source.y(), source.width(), source.height())) {
        painter.drawImage(piece, pixels, source);
        continue;
      }
    }
    painter.fillRect(piece, back);
    if (layer != nullptr && piece.intersects(layerArea)) layered.push_back(piece & layerArea);
  }
  // The frame lies outside the inner area; the scattered pieces of a refresh rarely reach it.
  if (area != nullptr && area->sunkenBorder() &&
      !frameInside.contains(event->region().boundingRect())) {
    paintSunkenFrame(painter, rect());
  }
  for (const QRect& piece : layered) painter.drawImage(piece, pixels, piece.translated(-origin));
  if (const GroupBox* group = self.as<GroupBox>()) paintGroupFrame(painter, *group, rect());
  painter.setClipRect(QRect(origin, size() - 2 * QSize(origin.x(), origin.y())));
  const auto& children = container_->children();
  for (auto at = children.rbegin(); at != children.rend(); ++at) {
    const Control& child = **at;
    if (!child.visible() || !isDrawnElement(child)) continue;
    if (!event->region().intersects(elementBounds(child, origin))) continue;
    paintElement(painter, child, origin);
  }
}

QPointF Surface::toInnerTwips(QPointF position) const {
  const QPointF inner = position - innerOrigin();
  return QPointF(toTwips(inner.x()), toTwips(inner.y()));
}

void Surface::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (container_ == nullptr) return;
  const QPointF at = toInnerTwips(event->position());
  pressed_ = clickTargetAt(*container_, at.x(), at.y());
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (container_ == nullptr) return;
  const QPointF at = toInnerTwips(event->position());
  const bool left = event->button() == Qt::LeftButton;
  const bool clicks = left && !std::exchange(doubleClicked_, false);
  if (Control* pressed = std::exchange(pressed_, nullptr)) {
    // The element a button went down on takes its release; the area under it sees none.
    if (clicks && clickTargetAt(*container_, at.x(), at.y()) == pressed) deliverClick(*pressed);
    return;
  }
  Control& self = container_->self();
  if (self.as<DrawingArea>() == nullptr) return;
  deliverMouseUp(self, buttonBits(event->button()), shiftState(event->modifiers()), at.x(), at.y());
  // The handler may have unloaded the area, which detaches this widget.
  if (container_ == nullptr) return;
  if (clicks && rect().contains(event->position().toPoint())) deliverClick(self);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (container_ == nullptr || event->button() != Qt::LeftButton) return;
  doubleClicked_ = true;
  const QPointF at = toInnerTwips(event->position());
  pressed_ = clickTargetAt(*container_, at.x(), at.y());
  if (pressed_ != nullptr) deliverDoubleClick(*pressed_);
}

}  // namespace platform::qt
