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

// The name the running window manager gives itself on its check window, or nothing when none
// runs or it gives none.
QByteArray windowManagerName(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_get_property_reply_t* check = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                       XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  xcb_window_t checkWindow = XCB_WINDOW_NONE;
  if (check != nullptr && xcb_get_property_value_length(check) == sizeof(xcb_window_t)) {
    checkWindow = *static_cast<xcb_window_t*>(xcb_get_property_value(check));
  }
  std::free(check);
  if (checkWindow == XCB_WINDOW_NONE) return {};
  xcb_get_property_reply_t* name = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, checkWindow, atom(connection, "_NET_WM_NAME"),
                       atom(connection, "UTF8_STRING"), 0, 64),
      nullptr);
  QByteArray result;
  if (name != nullptr) {
    result = QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                        xcb_get_property_value_length(name));
  }
  std::free(name);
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
  // Qt types a tool window as a utility window, which mutter, metacity, kwin and xfwm4 frame
  // with a close box and neither minimize nor maximize, as the Motif hints Qt sets from the
  // window flags ask. openbox lets no Motif hint take a button away and offers minimize there,
  // but frames a toolbar with a close box only. mutter and metacity draw no frame at all for a
  // toolbar and kwin offers no close for one: the toolbar is asked for under openbox alone.
  if (windowManagerName(connection) != "Openbox") return;
  // In order of preference; Qt writes the type only when the window is made or its flags change.
  const xcb_atom_t types[] = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                      atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
  xcb_flush(connection);
}

}  // namespace platform::qt
