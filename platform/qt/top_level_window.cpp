#include "platform/qt/top_level_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QWindow>

#include "platform/input.h"
#include "platform/qt/fonts.h"
#include "platform/qt/menus.h"
#include "platform/qt/pictures.h"
#include "platform/qt/surface.h"
#include "platform/qt/units.h"
#include "platform/qt/window_manager_hints.h"

namespace platform::qt {
namespace {

Qt::WindowFlags flagsFor(FrameStyle style) {
  switch (style) {
    case FrameStyle::kToolWindow:
      // A small title bar with the close button only.
      return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case FrameStyle::kNone:
      return Qt::Tool | Qt::FramelessWindowHint;
    case FrameStyle::kSizable:
      break;
  }
  return Qt::Window;
}

}  // namespace

TopLevelWindow::TopLevelWindow(Window& window)
    : QMainWindow(nullptr, flagsFor(window.frameStyle())),
      window_(&window),
      client_(new Surface(window, this)) {
  setCentralWidget(client_);
  // The game gives the keyboard to a window itself, by activating it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Found by its title even without a frame to show it.
  setWindowTitle(QString::fromStdString(window.caption()));
  if (!window.icon().empty()) {
    setWindowIcon(QIcon(pixmapFor(window.icon().key, screenPixelRatio())));
  }
  if (!window.menuBar().empty()) buildMenuBar(*menuBar(), window.menuBar(), this);
  // Placed before the native window is made: Qt then makes it with the position taken as the
  // frame's, which is what a window's place means here. Made first, it would take the position
  // as its client area's, one title bar lower under a window manager.
  applyGeometry(window);
  if (window.frameStyle() != FrameStyle::kSizable) keepOffTaskBar(*this);
  if (window.frameStyle() == FrameStyle::kToolWindow) askForCloseButtonOnly(*this);
}

void TopLevelWindow::applyGeometry(const Window& window) {
  const QRect client = toPixelRect(window.rect());
  if (client == applied_) return;
  applied_ = client;
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  const QSize whole(client.width(), client.height() + menuHeight);
  if (window.frameStyle() == FrameStyle::kSizable) {
    // The client content keeps its place; a larger window only shows more back colour.
    resize(whole);
  } else {
    setFixedSize(whole);
  }
  if (QWindow* native = windowHandle(); native != nullptr && native->handle() != nullptr) {
    // Moved once made, QWidget::move takes the position as the client area's, and Qt then asks
    // the window manager to keep the client there (static gravity): mutter, kwin and metacity
    // put the frame a title bar higher. The frame's position keeps the frame there everywhere.
    native->setFramePosition(client.topLeft());
  } else {
    move(client.topLeft());
  }
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The window may be unloaded here, which detaches this widget and deletes it later.
  if (window_ != nullptr) deliverClose(*window_);
}

}  // namespace platform::qt
