#include "platform/qt/beside_placement.h"

#include <QEvent>
#include <QWindow>

#include "platform/qt/units.h"

namespace platform::qt {
namespace {

// A window manager frames a window within milliseconds of its mapping; with none, or one that
// draws no frames, the first placement stands.
constexpr int kFrameWaitMs = 5000;
// How long the frames must stand still before the placement is final.
constexpr int kSettleMs = 500;

// Whether a window manager has framed the window; without one the frame is the client area.
bool framed(const QWidget& top) {
  return top.frameGeometry() != top.geometry();
}

}  // namespace

BesidePlacement::BesidePlacement(Window& window, QWidget& top, QWidget& anchorTop, int gapPixels)
    : QObject(&top), window_(window), top_(top), anchorTop_(&anchorTop), gapPixels_(gapPixels) {
  place();
  // A frame may come with no move or resize of the widget itself: its native window reports
  // the new frame geometry then. A window still to be shown gets its native window later.
  for (QWidget* widget : {&top_, &anchorTop}) {
    widget->installEventFilter(this);
    if (QWindow* native = widget->windowHandle()) native->installEventFilter(this);
  }
  end_.setSingleShot(true);
  connect(&end_, &QTimer::timeout, this, &QObject::deleteLater);
  end_.start(kFrameWaitMs);
}

bool BesidePlacement::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WinIdChange && watched->isWidgetType()) {
    if (QWindow* native = static_cast<QWidget*>(watched)->windowHandle()) {
      native->installEventFilter(this);
    }
    return false;
  }
  if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose) return false;
  if (anchorTop_ == nullptr || !framed(top_) || !framed(*anchorTop_)) return false;
  place();
  end_.start(kSettleMs);
  return false;
}

void BesidePlacement::place() {
  if (anchorTop_ == nullptr) return;
  const QRect anchor = anchorTop_->frameGeometry();
  // The model's place of a window is where its frame goes.
  window_.setLeft(toTwips(anchor.x() + anchor.width() + gapPixels_));
}

}  // namespace platform::qt
