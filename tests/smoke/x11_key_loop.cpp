// Presses and releases one key many times at a steady rate through the XTEST extension, as a
// player tapping it would: each press is released half a period later. One connection and two
// requests a key, so the X server's own cost of the loop stays far below the game's; a tool
// that looks up the keyboard for every key costs the server more than the game it drives.
//
// Usage: x11_key_loop KEYSYM COUNT PER_SECOND   (KEYSYM as a number: 0xff52 is Up)
// Prints how many keys it sent, over how many seconds.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The keycode that gives a keysym without modifiers, or 0 when no key gives it.
xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection,
      xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)),
      nullptr);
  if (mapping == nullptr) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
  xcb_keycode_t found = 0;
  for (int code = 0; code < count && found == 0; ++code) {
    if (keysyms[code * mapping->keysyms_per_keycode] == keysym) {
      found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
    }
  }
  std::free(mapping);
  return found;
}

timespec plus(timespec at, long nanoseconds) {
  at.tv_nsec += nanoseconds;
  at.tv_sec += at.tv_nsec / 1'000'000'000;
  at.tv_nsec %= 1'000'000'000;
  return at;
}

void sleepUntil(const timespec& at) {
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
  }
}

void fakeKey(xcb_connection_t* connection, uint8_t type, xcb_keycode_t keycode) {
  xcb_test_fake_input(connection, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc == 4 ? std::strtol(argv[2], nullptr, 10) : 0;
  const double perSecond = argc == 4 ? std::strtod(argv[3], nullptr) : 0;
  if (count <= 0 || perSecond <= 0) {
    std::fprintf(stderr, "usage: x11_key_loop KEYSYM COUNT PER_SECOND\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "x11_key_loop: cannot open the display\n");
    return 1;
  }
  const auto keysym = static_cast<xcb_keysym_t>(std::strtoul(argv[1], nullptr, 0));
  const xcb_keycode_t keycode = keycodeOf(connection, keysym);
  if (keycode == 0) {
    std::fprintf(stderr, "x11_key_loop: no key gives the keysym %s\n", argv[1]);
    return 1;
  }
  const auto period = static_cast<long>(1e9 / perSecond);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (long key = 0; key < count; ++key) {
    const timespec pressAt = plus(start, key * period);
    sleepUntil(pressAt);
    fakeKey(connection, XCB_KEY_PRESS, keycode);
    sleepUntil(plus(pressAt, period / 2));
    fakeKey(connection, XCB_KEY_RELEASE, keycode);
  }
  // The last release handled by the server before the time is taken.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  timespec end{};
  clock_gettime(CLOCK_MONOTONIC, &end);
  const double seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
  std::printf("%ld keys in %.2f s\n", count, seconds);
  xcb_disconnect(connection);
  return 0;
}
