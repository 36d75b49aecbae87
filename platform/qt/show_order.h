// The order in which windows reach the screen. A Wayland compositor gives the keyboard to the
// window it maps last and may take no request for it (weston takes none, natively or as the
// window manager of XWayland). So there the windows the game shows in one go wait, and are
// mapped together when the game next lets the screen change (a yield, a block, or the event
// loop going idle), the one it activates last; elsewhere a window is shown at once and
// activated on request. Everywhere, the next yield waits until the windows just shown are on
// the screen: a window reaches it only after the window manager or compositor has answered,
// and a game that shows a window and yields expects it painted by then.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform::qt {

class ShowOrder {
 public:
  // Whether the windows wait to be mapped together; asked once the QApplication is made.
  explicit ShowOrder(bool mapTogether) : mapTogether_(mapTogether) {}

  // Shows a top-level widget and brings it to the front, at once or with the others.
  void show(QWidget& top);
  // Maps the windows that wait, the one asked to be activated last.
  void showWaiting();
  // Handles events until the windows shown by showWaiting are on the screen, for at most the
  // given time. A Wayland compositor shows a window only once the program has answered its
  // first configure event and drawn the window, which takes the program's event loop.
  void awaitShown(int maxMs);
  // Forgets a show still waiting; the window is being hidden or let go.
  void cancel(QWidget& top);
  // Forgets the windows shown so far: the event loop is about to wait, and paints them as
  // they reach the screen.
  void forgetShown() { shown_.clear(); }
  // Brings a top-level widget to the front and asks for the keyboard for it; a window still
  // waiting to be shown is mapped after the others.
  void activate(QWidget& top);

 private:
  bool mapTogether_;
  std::vector<QPointer<QWidget>> waiting_;
  QPointer<QWidget> activated_;
  // Shown, and maybe not on the screen yet.
  std::vector<QPointer<QWidget>> shown_;
};

}  // namespace platform::qt
