/*
 * Probes the X server with a trial connection and steers Qt through environment variables alone.
 * preferX11OnWayland belongs before displayAvailable, which reads the platform choice the first
 * may have written.
 */
#include "platform/qt/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace platform::qt {
namespace {

const char* environment(const char* name) {
  // A variable set to an empty string counts as unset.
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// QT_QPA_PLATFORM may carry options after a colon ("xcb:option=value").
bool usesXcb() {
  const char* platform = environment("QT_QPA_PLATFORM");
  if (platform == nullptr) return environment("WAYLAND_DISPLAY") == nullptr;
  const std::string_view name(platform);
  // Without a colon, find gives npos and substr keeps the whole name.
  return name.substr(0, name.find(':')) == "xcb";
}

bool canConnect(const char* display) {
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  // xcb_connect never returns null: failure shows only in the error state, and even a failed
  // connection must be disconnected to free it.
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected;
}

bool onWaylandDesktop() {
  const char* session = environment("XDG_SESSION_TYPE");
  // Either sign suffices, so a session with only XDG_SESSION_TYPE=wayland counts too.
  return environment("WAYLAND_DISPLAY") != nullptr ||
         (session != nullptr && std::string_view(session) == "wayland");
}

}  // namespace

void preferX11OnWayland() {
  if (environment("QT_QPA_PLATFORM") != nullptr || !onWaylandDesktop()) return;
  const char* display = environment("DISPLAY");
  if (display != nullptr && canConnect(display)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

bool displayAvailable(std::string* why) {
  if (!usesXcb()) return true;
  const char* display = environment("DISPLAY");
  if (display != nullptr && canConnect(display)) return true;
  if (why != nullptr) {
    *why = display == nullptr ? std::string("no display: DISPLAY is not set")
                              : "cannot open display " + std::string(display);
  }
  return false;
}

}  // namespace platform::qt
