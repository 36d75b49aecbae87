// The order in which windows reach the screen. A Wayland compositor gives the keyboard to the
// window it maps last and may take no request for it (weston takes none, natively or as the
// window manager of XWayland). So there the windows the game shows in one go wait, and are
// mapped when the game next lets the screen change (a yield, a block, or the event loop going
// idle); the one it activates is mapped only once the compositor has given the keyboard to one
// of the others, or after a short while: the compositor maps windows in the order their first
// pictures reach it, which need not be the order they were shown in. Elsewhere a window is
// shown at once and activated on request. Everywhere, the next yield waits until the windows just
// shown are on the screen: a window reaches it only after the window manager or compositor has
// answered, and a game that shows a window and yields expects it painted by then.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace platform::qt {

class ShowOrder : public QObject {
 public:
  // Whether the windows wait to be mapped together; asked once the QApplication is made.
  explicit ShowOrder(bool mapTogether);

  // Shows a top-level widget and brings it to the front, at once or with the others.
  void show(QWidget& top);
  // Maps the windows that wait; the one asked to be activated follows once another of them
  // has the keyboard.
  void showWaiting();
  // Handles events until the windows shown by showWaiting, the activated one among them, are
  // on the screen, for at most the given time. A Wayland compositor shows a window only once the
  // program has answered its first configure event and drawn the window, which takes the program's
  // event loop.
  void awaitShown(int maxMs);
  // Forgets a show still waiting; the window is being hidden or let go.
  void cancel(QWidget& top);
  // Forgets the windows shown so far: the event loop is about to wait, and paints them as
  // they reach the screen. The wait of awaitShown keeps them.
  void forgetShown();
  // Brings a top-level widget to the front and asks for the keyboard for it; a window still
  // waiting to be shown is mapped after the others.
  void activate(QWidget& top);

 private:
  // Maps the activated window held back by showWaiting, if it still waits.
  void showActivated();

  bool mapTogether_;
  std::vector<QPointer<QWidget>> waiting_;
  QPointer<QWidget> activated_;
  // Mapped by showWaiting, the activated window waits for the keyboard to reach one of these,
  // or for the timer.
  QPointer<QWidget> heldBack_;
  std::vector<QPointer<QWidget>> mappedBefore_;
  QTimer heldBackTimer_;
  // Shown, and maybe not on the screen yet; and whether awaitShown is waiting for them.
  std::vector<QPointer<QWidget>> shown_;
  bool awaiting_ = false;
};

}  // namespace platform::qt
