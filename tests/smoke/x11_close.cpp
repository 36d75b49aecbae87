// Asks an X11 window to close, as a window manager's close button does: it sends the window
// the WM_DELETE_WINDOW message. Usage: x11_close WINDOW_ID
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
  if (argc != 2) {
    std::fprintf(stderr, "usage: x11_close WINDOW_ID\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "x11_close: cannot open the display\n");
    return 1;
  }
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  event.type = atom(connection, "WM_PROTOCOLS");
  event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  if (event.type == 0 || event.data.data32[0] == 0) {
    std::fprintf(stderr, "x11_close: the window protocol atoms are unknown\n");
    xcb_disconnect(connection);
    return 1;
  }
  xcb_generic_error_t* error = xcb_request_check(
      connection, xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                         reinterpret_cast<const char*>(&event)));
  const bool sent = error == nullptr;
  if (!sent) std::fprintf(stderr, "x11_close: X error %d\n", error->error_code);
  std::free(error);
  xcb_disconnect(connection);
  return sent ? 0 : 1;
}
