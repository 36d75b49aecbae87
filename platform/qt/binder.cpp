#include "platform/qt/binder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/input.h"
#include "platform/qt/beside_placement.h"
#include "platform/qt/element_painter.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/menus.h"
#include "platform/qt/pictures.h"
#include "platform/qt/surface.h"
#include "platform/qt/top_level_window.h"
#include "platform/qt/units.h"
#include "platform/qt/wayland_compositor.h"
#include "platform/qt/windowed_controls.h"
#include "platform/timer.h"

namespace platform::qt {
namespace {

// Where a child widget goes in its container's surface, and whether it shows, works and
// takes the focus.
void place(QWidget& widget, const Control& control, const Surface& parent) {
  widget.setGeometry(toPixelRect(control.rect()).translated(parent.innerOrigin()));
  widget.setEnabled(control.enabled());
  if (control.as<GroupBox>() == nullptr) {
    // Out of the tab order, a control still takes the focus when clicked.
    widget.setFocusPolicy(control.tabIndex() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
  }
  widget.setVisible(control.visible());
}

// The pixels a drawn element covers on its surface; none while it is hidden.
QRect shownBounds(const Control& control, QPoint origin) {
  return control.visible() ? elementBounds(control, origin) : QRect();
}

}  // namespace

Binder::Binder() : showOrder_(shownByWaylandCompositor()) {
  qApp->installEventFilter(this);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] {
            syncPointers();
            showWaitingWindows();
            showOrder_.forgetShown();
          });
}

Binder::~Binder() {
  // The game's controls may be gone already: only the widgets are taken down, and first cut
  // off from the model so that nothing they signal on the way out reaches it.
  qApp->removeEventFilter(this);
  for (auto& [control, bound] : bound_) {
    if (bound.widget != nullptr) bound.widget->disconnect(this);
  }
  for (auto& [control, bound] : bound_) {
    if (auto* top = dynamic_cast<TopLevelWindow*>(bound.widget.data())) {
      top->detach();
      delete top;
    }
  }
}

void Binder::bindWindow(Window& window) {
  if (bound_.count(&window) != 0) return;
  auto* top = new TopLevelWindow(window);
  bound_[&window] = Bound{top, &top->client(), {}};
  controls_[top] = &window;
  windows_.push_back(BoundWindow{&window, top});
  window.setObserver(this);
  for (Control* child : window.children()) bind(*child, top->client());
  restack(window);
  applyTabOrder(window);
  syncPointer(windows_.back());
}

void Binder::showWindow(Window& window) {
  TopLevelWindow* top = topLevelOf(window);
  if (top == nullptr) return;
  if (BoundWindow* bound = boundWindow(window)) syncPointer(*bound);
  // Showing gives no keyboard: a window shown after the one the game activated would take it,
  // as the window manager or Qt's own deferred activation hands it to whichever is mapped last.
  showOrder_.show(*top);
}

void Binder::activateWindow(Window& window) {
  if (TopLevelWindow* top = topLevelOf(window)) showOrder_.activate(*top);
}

void Binder::placeBeside(Window& window, const Window& anchor, int gapPixels) {
  TopLevelWindow* top = topLevelOf(window);
  TopLevelWindow* anchorTop = topLevelOf(anchor);
  if (top == nullptr || anchorTop == nullptr) return;
  new BesidePlacement(window, *top, *anchorTop, gapPixels);
}

void Binder::hideWindow(Window& window) {
  TopLevelWindow* top = topLevelOf(window);
  if (top == nullptr) return;
  showOrder_.cancel(*top);
  top->hide();
}

void Binder::releaseWindow(Window& window) {
  TopLevelWindow* top = topLevelOf(window);
  if (top == nullptr) return;
  showOrder_.cancel(*top);
  releaseMenuItems(window.menuBar());
  const std::vector<std::string> pictures = pictureKeysOf(window);
  for (Control* child : window.children()) unbind(*child, nullptr);
  top->detach();
  top->client().detach();
  forgetWidget(*top);
  window.setObserver(nullptr);
  bound_.erase(&window);
  std::erase_if(windows_, [&](const BoundWindow& bound) { return bound.window == &window; });
  for (const std::string& key : pictures) {
    if (!pictureShown(key)) forgetPicture(key);
  }
}

std::vector<std::string> Binder::pictureKeysOf(const Window& window) {
  std::vector<std::string> keys;
  forEachControl(window, [&](Control& control) {
    if (const Image* image = control.as<Image>()) keys.push_back(image->picture().key);
  });
  return keys;
}

bool Binder::pictureShown(const std::string& key) const {
  for (const BoundWindow& bound : windows_) {
    if (bound.window->icon().key == key) return true;
  }
  return std::any_of(bound_.begin(), bound_.end(), [&](const auto& entry) {
    const Image* image = entry.first->template as<Image>();
    return image != nullptr && image->picture().key == key;
  });
}

void Binder::paintPendingNow() {
  for (auto& [control, bound] : bound_) {
    if (bound.surface != nullptr) bound.surface->flushLayer();
  }
  // Every repaint a widget asks for waits as a posted update request of its window;
  // delivering only those paints and flushes each window, and handles no input or timer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Binder::syncPointers() {
  for (BoundWindow& bound : windows_) syncPointer(bound);
}

QWidget* Binder::widgetOf(const Control& control) const {
  auto found = bound_.find(&control);
  return found != bound_.end() ? found->second.widget.data() : nullptr;
}

QWidget* Binder::clientAreaOf(const Window& window) const {
  return surfaceOf(window);
}

void Binder::bind(Control& control, Surface& parent) {
  control.setObserver(this);
  Bound& bound = bound_[&control];
  control.visit(Overloaded{
      [&](Timer& timer) { timers_.bind(timer); },
      [&](const DrawnKind auto& element) {
        bound.painted = shownBounds(element, parent.innerOrigin());
        parent.invalidate(bound.painted);
      },
      [&](OneOf<DrawingArea, GroupBox> auto& container) {
        auto* surface = new Surface(container, &parent);
        bound.widget = surface;
        bound.surface = surface;
        controls_[surface] = &control;
        place(*surface, control, parent);
        for (Control* child : container.children()) bind(*child, *surface);
        restack(container);
      },
      [&](WindowedKind auto& windowed) {
        QWidget* widget = createWindowedWidget(windowed, &parent, this);
        bound.widget = widget;
        controls_[widget] = &control;
        syncWindowedWidget(*widget, control);
        place(*widget, control, parent);
      },
      // A window is bound as a top-level window of its own, never inside another.
      [](Window&) {},
  });
}

void Binder::unbind(Control& control, Surface* parent) {
  auto found = bound_.find(&control);
  if (found == bound_.end()) return;
  if (auto* container = dynamic_cast<Container*>(&control)) {
    for (Control* child : container->children()) unbind(*child, nullptr);
  }
  if (Timer* timer = control.as<Timer>()) timers_.release(*timer);
  if (parent != nullptr && isDrawnElement(control)) parent->invalidate(found->second.painted);
  if (QWidget* widget = found->second.widget) forgetWidget(*widget);
  control.setObserver(nullptr);
  bound_.erase(found);
}

void Binder::forgetWidget(QWidget& widget) {
  controls_.erase(&widget);
  widget.disconnect(this);
  if (auto* surface = dynamic_cast<Surface*>(&widget)) surface->detach();
  widget.hide();
  // The widget may be the sender of the signal whose handler let it go.
  widget.deleteLater();
}

void Binder::restack(const Container& container) {
  const auto& children = container.children();
  for (auto at = children.rbegin(); at != children.rend(); ++at) {
    if (QWidget* widget = widgetOf(**at)) widget->raise();
  }
}

void Binder::applyTabOrder(const Window& window) {
  std::vector<const Control*> ordered;
  forEachControl(window, [&](Control& control) {
    if (control.tabIndex() >= 0 && widgetOf(control) != nullptr) ordered.push_back(&control);
  });
  std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
    return a->tabIndex() < b->tabIndex();
  });
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    QWidget::setTabOrder(widgetOf(*ordered[i - 1]), widgetOf(*ordered[i]));
  }
}

void Binder::syncPointer(BoundWindow& bound) {
  const bool wait = bound.window->pointer() == Pointer::kHourglass;
  if (wait == bound.showsWait) return;
  bound.showsWait = wait;
  if (wait) {
    bound.top->setCursor(Qt::WaitCursor);
  } else {
    bound.top->unsetCursor();
  }
}

Binder::BoundWindow* Binder::boundWindow(const Window& window) {
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [&](const BoundWindow& bound) { return bound.window == &window; });
  return found != windows_.end() ? &*found : nullptr;
}

Surface* Binder::surfaceOf(const Container& container) const {
  return boundSurface(container.self());
}

Surface* Binder::boundSurface(const Control& control) const {
  auto found = bound_.find(&control);
  return found != bound_.end() ? found->second.surface : nullptr;
}

TopLevelWindow* Binder::topLevelOf(const Window& window) const {
  return static_cast<TopLevelWindow*>(widgetOf(window));
}

void Binder::controlChanged(Control& control) {
  auto found = bound_.find(&control);
  if (found == bound_.end()) return;
  Bound& bound = found->second;
  if (Window* window = control.as<Window>()) {
    TopLevelWindow* top = topLevelOf(*window);
    top->setWindowTitle(QString::fromStdString(window->caption()));
    top->applyGeometry(*window);
    top->client().update();
    return;
  }
  Surface* parent = control.parent() != nullptr ? surfaceOf(*control.parent()) : nullptr;
  if (parent == nullptr) return;
  if (isDrawnElement(control)) {
    // A hidden element shows nothing: its changes, as a far ship's turns, cost no repaint.
    const QRect now = shownBounds(control, parent->innerOrigin());
    if (!bound.painted.isEmpty()) parent->invalidate(bound.painted);
    if (!now.isEmpty()) parent->invalidate(now);
    bound.painted = now;
    return;
  }
  if (bound.widget == nullptr) return;
  syncWindowedWidget(*bound.widget, control);
  place(*bound.widget, control, *parent);
  if (bound.surface != nullptr) bound.surface->update();
}

void Binder::pixelChanged(Control& control, int x, int y, std::uint32_t before) {
  if (Surface* surface = boundSurface(control)) surface->pixelChanged(x, y, before);
}

void Binder::layerCleared(Control& control) {
  if (Surface* surface = boundSurface(control)) surface->layerCleared();
}

void Binder::childAdded(Container& container, Control& child) {
  Surface* surface = surfaceOf(container);
  if (surface == nullptr) return;
  bind(child, *surface);
  // Drawn elements are painted in model order and timers show nothing: only a control with a
  // widget of its own changes the widgets' stacking or the tab order.
  if (widgetOf(child) == nullptr) return;
  restack(container);
  if (const Window* window = windowOf(container.self())) applyTabOrder(*window);
}

void Binder::childRemoved(Container& container, Control& child) {
  unbind(child, surfaceOf(container));
}

void Binder::focusRequested(Control& control) {
  if (&control == focusFromUser_) return;
  if (QWidget* widget = widgetOf(control); widget != nullptr && !widget->isWindow()) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return watched->isWidgetType() &&
             routeKey(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      noteFocus(*watched);
      return false;
    default:
      return false;
  }
}

bool Binder::routeKey(QWidget& receiver, const QKeyEvent& event) {
  auto top = controls_.find(receiver.window());
  Window* window = top != controls_.end() ? top->second->as<Window>() : nullptr;
  if (window == nullptr) return false;
  if (!window->keyPreview()) {
    // Without key preview only a drawing area with the focus takes keys.
    auto focused = controls_.find(&receiver);
    if (focused == controls_.end() || focused->second->as<DrawingArea>() == nullptr) return false;
  }
  // X11 sends a release with every repeat of a held key; the game knows only the last one,
  // when the key really comes up. Qt marks most repeated releases, and those are dropped.
  if (event.type() == QEvent::KeyRelease && event.isAutoRepeat()) return true;
  const GameKey key = translateKey(event);
  if (event.type() == QEvent::KeyPress) {
    deliverKeyDown(*window, key.code, key.shift);
  } else {
    deliverKeyUp(*window, key.code, key.shift);
  }
  return true;
}

void Binder::noteFocus(QObject& receiver) {
  auto found = controls_.find(&receiver);
  if (found == controls_.end() || found->second->as<Window>() != nullptr) return;
  Control& control = *found->second;
  if (control.hasFocus()) return;
  focusFromUser_ = &control;
  control.setFocus();
  focusFromUser_ = nullptr;
}

}  // namespace platform::qt
