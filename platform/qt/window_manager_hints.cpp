#include "platform/qt/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace platform::qt {
namespace {

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return result;
}

}  // namespace

void keepOffTaskBar(QWidget& topLevel) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const auto window = static_cast<xcb_window_t>(topLevel.winId());
  // Qt keeps the states it finds in the property when it maps the window.
  const xcb_atom_t skips[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                              atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom(connection, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 2, skips);
  xcb_flush(connection);
}

void askForCloseButtonOnly(QWidget& topLevel) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr) return;
  const auto window = static_cast<xcb_window_t>(topLevel.winId());
  // In order of preference; Qt writes the type only when the window is made or its flags change.
  const xcb_atom_t types[] = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                      atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
  xcb_flush(connection);
}

}  // namespace platform::qt
