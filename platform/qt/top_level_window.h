// The top-level widget of a game window: an optional menu bar over the client surface.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <optional>

#include "platform/window.h"

namespace platform::qt {

class Surface;

class TopLevelWindow : public QMainWindow {
 public:
  explicit TopLevelWindow(Window& window);

  Surface& client() const { return *client_; }
  // Places the frame and sizes the client area as the model says.
  void applyGeometry(const Window& window);

  // Forgets the window: the widget is about to go and must not reach the model again.
  void detach() { window_ = nullptr; }

 protected:
  // A close from the user (close box, window manager) goes to the model, which unloads or
  // hides the window; Qt's own close is refused.
  void closeEvent(QCloseEvent* event) override;

 private:
  Window* window_;
  Surface* client_;
  // The frame's place and the client size last applied, so that a user's resizing stays
  // until the model moves or sizes the window itself.
  std::optional<QRect> applied_;
};

}  // namespace platform::qt
