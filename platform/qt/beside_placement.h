// Puts a window beside another: its outer left edge a gap right of the other's outer right
// edge, outer edges taking in the frames a window manager draws. The frames arrive some
// milliseconds after the windows are shown, and for a moment after that Qt may still report a
// frame around the client's place from before the window manager moved it. So the window is
// placed at once by what is known, then again at every change of either window's geometry
// once both have frames, until the frames have stood still for a moment.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

class BesidePlacement : public QObject {
 public:
  // Lives no longer than the window's top-level widget, and ends itself when its work is done.
  BesidePlacement(Window& window, QWidget& top, QWidget& anchorTop, int gapPixels);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  Window& window_;
  QWidget& top_;
  QPointer<QWidget> anchorTop_;
  int gapPixels_;
  // Ends the watch: long when no frame has come yet, short once the frames are there.
  QTimer end_;
};

}  // namespace platform::qt
