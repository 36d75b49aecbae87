#include "platform/qt/wayland_compositor.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace platform::qt {
namespace {

bool askPlatform() {
  const QString name = QGuiApplication::platformName();
  if (name.startsWith(QStringLiteral("wayland"))) return true;
  if (name != QStringLiteral("xcb")) return false;
  // XWayland names its screens' outputs after itself: XWAYLAND0, XWAYLAND1 and so on.
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
    return screen->name().startsWith(QStringLiteral("XWAYLAND"));
  });
}

}  // namespace

bool shownByWaylandCompositor() {
  static const bool shown = askPlatform();
  return shown;
}

}  // namespace platform::qt
