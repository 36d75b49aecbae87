// Asks an X11 window to close, as a window manager's close button does: it sends the window
// the WM_DELETE_WINDOW message. With --manager it asks the window manager instead, as a task
// bar or pager does (_NET_CLOSE_WINDOW on the root window): the manager then closes the window
// as its close box would, and only if it offers a close for that window.
// Usage: x11_close [--manager] WINDOW_ID
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t result = reply != nullptr ? reply->atom : 0;
  std::free(reply);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const bool throughManager = argc == 3 && std::strcmp(argv[1], "--manager") == 0;
  if (argc != 2 && !throughManager) {
    std::fprintf(stderr, "usage: x11_close [--manager] WINDOW_ID\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "x11_close: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(std::strtoul(argv[argc - 1], nullptr, 0));
  xcb_window_t destination = event.window;
  uint32_t eventMask = XCB_EVENT_MASK_NO_EVENT;
  if (throughManager) {
    event.type = atom(connection, "_NET_CLOSE_WINDOW");
    event.data.data32[0] = XCB_CURRENT_TIME;
    // The request comes from a pager or task bar, on the user's behalf.
    event.data.data32[1] = 2;
    destination = root;
    eventMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
  } else {
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
  }
  if (event.type == 0 || (!throughManager && event.data.data32[0] == 0)) {
    std::fprintf(stderr, "x11_close: the window protocol atoms are unknown\n");
    xcb_disconnect(connection);
    return 1;
  }
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_send_event_checked(connection, 0, destination, eventMask,
                                                           reinterpret_cast<const char*>(&event)));
  const bool sent = error == nullptr;
  if (!sent) std::fprintf(stderr, "x11_close: X error %d\n", error->error_code);
  std::free(error);
  xcb_disconnect(connection);
  return sent ? 0 : 1;
}
