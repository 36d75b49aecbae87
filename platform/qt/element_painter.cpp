#include "platform/qt/element_painter.h"

#include <QImage>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/units.h"

namespace platform::qt {
namespace {

// A text wider than its label is condensed down to this fraction of its width, then clipped.
constexpr double kNarrowestText = 0.6;

int textFlags(Alignment alignment) {
  switch (alignment) {
    case Alignment::kRight:
      return Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine;
    case Alignment::kCenter:
      return Qt::AlignCenter | Qt::TextSingleLine;
    case Alignment::kLeft:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
}

// Draws the text at its natural width into a transparent strip, then scales the strip into
// the box: the classic faces are bitmap fonts, which a font stretch or a painter scale would
// not narrow cleanly.
void paintCondensed(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                    int naturalWidth, const Label& label) {
  // At the screen's own density, so the text stays sharp on high-density screens.
  const qreal ratio = painter.device()->devicePixelRatioF();
  QImage strip(QSize(naturalWidth, box.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
  strip.setDevicePixelRatio(ratio);
  strip.fill(Qt::transparent);
  {
    QPainter stripPainter(&strip);
    stripPainter.setFont(font);
    stripPainter.setPen(toQColor(label.foreColor()));
    stripPainter.drawText(QRect(0, 0, naturalWidth, box.height()),
                          textFlags(label.alignment()) & ~Qt::AlignHorizontal_Mask, text);
  }
  const double scale = std::max(kNarrowestText, static_cast<double>(box.width()) / naturalWidth);
  const double width = naturalWidth * scale;
  double left = box.left();
  if (label.alignment() == Alignment::kRight) left = box.left() + box.width() - width;
  if (label.alignment() == Alignment::kCenter) left = box.left() + (box.width() - width) / 2;
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(left, box.top(), width, box.height()), strip);
  painter.restore();
}

void paintLabel(QPainter& painter, const Label& label, const QRect& box) {
  if (!label.transparent()) painter.fillRect(box, toQColor(label.backColor()));
  if (label.text().empty() || box.isEmpty()) return;
  const qreal ratio = painter.device()->devicePixelRatioF();
  const QString text = QString::fromStdString(label.text());
  const QFont font = toQFont(label.font(), ratio);
  const int naturalWidth = textWidth(label.font(), ratio, label.text());
  if (naturalWidth > box.width()) {
    paintCondensed(painter, box, text, font, naturalWidth, label);
    return;
  }
  painter.setFont(font);
  painter.setPen(toQColor(label.foreColor()));
  painter.drawText(box, textFlags(label.alignment()), text);
}

// A one-pixel border lies inside the box: its edge pixels, as four filled strips. At the
// layout's own density a pen's outline of the box paints the same pixels at several times the
// cost, through the painter's line stroker, and the running light repaints a few of them ten
// times a second.
void paintOutline(QPainter& painter, const QRect& box, const QColor& color) {
  // The pen's outline of a single pixel has no length, and paints nothing.
  if (box.width() == 1 && box.height() == 1) return;
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), color);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), color);
  painter.fillRect(QRect(box.left(), box.top() + 1, 1, box.height() - 2), color);
  painter.fillRect(QRect(box.right(), box.top() + 1, 1, box.height() - 2), color);
}

void paintShape(QPainter& painter, const Shape& shape, const QRect& box) {
  if (shape.filled()) painter.fillRect(box, toQColor(shape.fillColor()));
  if (!shape.hasBorder() || shape.borderPixels() <= 0 || box.isEmpty()) return;
  const bool onePixel = shape.borderPixels() == 1;
  if (onePixel && painter.device()->devicePixelRatioF() == 1) {
    paintOutline(painter, box, toQColor(shape.borderColor()));
    return;
  }
  QPen pen(toQColor(shape.borderColor()));
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setWidth(shape.borderPixels());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  if (onePixel) {
    // At a higher density the pen's outline of the box lies half a pixel up and left of it,
    // as it always has there.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    return;
  }
  // A wider border is centred on the box's edge.
  painter.drawRect(QRectF(box));
}

void paintImage(QPainter& painter, const Image& image, const QRect& box) {
  if (image.picture().empty()) return;
  const QPixmap& pixmap = pixmapFor(image.picture().key, painter.device()->devicePixelRatioF());
  if (pixmap.isNull()) return;
  if (image.stretch()) {
    painter.drawPixmap(box, pixmap);
  } else {
    painter.drawPixmap(box.topLeft(), pixmap);
  }
}

}  // namespace

bool isDrawnElement(const Control& control) {
  return control.visit(Overloaded{
      [](const DrawnKind auto&) { return true; },
      [](const OneOf<DrawingArea, Button, CheckBox, OptionButton, ScrollBar, ListBox, GroupBox,
                     Timer, Window> auto&) { return false; },
  });
}

QRect elementBounds(const Control& control, QPoint origin) {
  const QRect box = toPixelRect(control.rect()).translated(origin);
  if (const Shape* shape = control.as<Shape>()) {
    const int reach = shape->borderPixels() / 2 + 1;
    return box.adjusted(-reach, -reach, reach, reach);
  }
  if (const Image* image = control.as<Image>()) {
    if (!image->stretch() && !image->picture().empty()) {
      // The layout size of the picture, whatever the density of its source.
      return box.united(QRect(box.topLeft(), pixmapFor(image->picture().key).size()));
    }
  }
  return box;
}

void paintElement(QPainter& painter, const Control& control, QPoint origin) {
  const QRect box = toPixelRect(control.rect()).translated(origin);
  control.visit(Overloaded{
      [&](const Label& label) { paintLabel(painter, label, box); },
      [&](const Shape& shape) { paintShape(painter, shape, box); },
      [&](const Image& image) { paintImage(painter, image, box); },
      // The others paint themselves, or nothing.
      [](const OneOf<DrawingArea, Button, CheckBox, OptionButton, ScrollBar, ListBox, GroupBox,
                     Timer, Window> auto&) {},
  });
}

}  // namespace platform::qt
