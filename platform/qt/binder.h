// Makes a bound window's controls real and keeps them so: it watches every control of the
// window, creates and updates the widgets, repaints the drawn elements that changed, runs the
// timers, and routes keys and focus from Qt back into the model.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/control.h"
#include "platform/qt/show_order.h"
#include "platform/qt/timer_driver.h"
#include "platform/window.h"

class QKeyEvent;

namespace platform::qt {

class Surface;
class TopLevelWindow;

class Binder : public QObject, public ControlObserver {
 public:
  Binder();
  ~Binder() override;

  void bindWindow(Window& window);
  void showWindow(Window& window);
  void hideWindow(Window& window);
  void releaseWindow(Window& window);
  void activateWindow(Window& window);
  void placeBeside(Window& window, const Window& anchor, int gapPixels);

  // Paints and shows every window's pending changes now, without running the event loop.
  void paintPendingNow();
  // Shows each window's pointer; the model reports no pointer change, so this runs whenever
  // the event loop is about to wait and at yield and block.
  void syncPointers();
  // Maps the windows that wait to be shown together (on a Wayland compositor); runs at the
  // same moments.
  void showWaitingWindows() { showOrder_.showWaiting(); }
  // Handles events until the windows just mapped are on the screen, for at most maxMs.
  void awaitShownWindows(int maxMs) { showOrder_.awaitShown(maxMs); }

  QWidget* widgetOf(const Control& control) const;
  QWidget* clientAreaOf(const Window& window) const;
  bool isTimerRunning(const Timer& timer) const { return timers_.isRunning(timer); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bound {
    QPointer<QWidget> widget;    // the top level of a window; a windowed control's or surface's
    Surface* surface = nullptr;  // the surface of a container
    QRect painted;               // a drawn element's pixels when last painted, in its surface;
                                 // empty while it is hidden
  };

  // ControlObserver
  void controlChanged(Control& control) override;
  void pixelChanged(Control& control, int x, int y, std::uint32_t before) override;
  void layerCleared(Control& control) override;
  void childAdded(Container& container, Control& child) override;
  void childRemoved(Container& container, Control& child) override;
  void timerRestarted(Timer& timer) override { timers_.restart(timer); }
  void timerStopped(Timer& timer) override { timers_.stop(timer); }
  void focusRequested(Control& control) override;

  void bind(Control& control, Surface& parent);
  // `parent` is the surface to repaint where a drawn element was; nullptr when it goes too.
  void unbind(Control& control, Surface* parent);
  void forgetWidget(QWidget& widget);
  // The picture keys of a window's images, and whether any window still bound shows a key as
  // an image or as its icon.
  static std::vector<std::string> pictureKeysOf(const Window& window);
  bool pictureShown(const std::string& key) const;
  // Windowed children stand in front of drawn ones, and among themselves in model order.
  void restack(const Container& container);
  void applyTabOrder(const Window& window);
  struct BoundWindow {
    Window* window;
    TopLevelWindow* top;
    bool showsWait = false;  // the wait cursor is set on the top level
  };
  // Sets or unsets the wait cursor where the window's pointer now asks otherwise. The flag,
  // not the widget's cursor, tells what is shown: this runs at every pass of the event loop,
  // and reading the cursor back copies it.
  static void syncPointer(BoundWindow& bound);
  BoundWindow* boundWindow(const Window& window);
  Surface* surfaceOf(const Container& container) const;
  // The surface bound to a control that is a container; nullptr for any other.
  Surface* boundSurface(const Control& control) const;
  TopLevelWindow* topLevelOf(const Window& window) const;
  bool routeKey(QWidget& receiver, const QKeyEvent& event);
  void noteFocus(QObject& receiver);

  std::unordered_map<const Control*, Bound> bound_;
  // The control that each widget shows, for events coming from Qt.
  std::unordered_map<const QObject*, Control*> controls_;
  std::vector<BoundWindow> windows_;
  TimerDriver timers_;
  ShowOrder showOrder_;
  // The control the user just gave the focus to, while the model learns of it: its request
  // for the focus is not sent back to Qt.
  const Control* focusFromUser_ = nullptr;
};

}  // namespace platform::qt
