// Records a region of the X screen for a while, grabbing it every few milliseconds: each frame
// that differs from the one before is written as a binary PPM named by the milliseconds since
// the recording began (000000.ppm, 000004.ppm, ...). Fast enough to see what stays on the screen
// for 100 ms, which a screenshot tool started once per picture cannot promise. Once the first
// frame is written, the file "started" tells when the recording began, in seconds since the
// epoch as `date +%s.%N` gives them, so that a script can place its own moments among the frames.
// Usage: x11_frames OUTPUT_DIR MILLISECONDS X Y WIDTH HEIGHT
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Time left to the server and the program between two grabs.
constexpr auto kGrabPause = std::chrono::milliseconds(3);

struct Region {
  int16_t x;
  int16_t y;
  uint16_t width;
  uint16_t height;
};

// The pixels of the region as 8-bit RGB rows, or nothing when the server refuses the grab.
std::vector<unsigned char> grab(xcb_connection_t* connection, xcb_window_t root,
                                const Region& region) {
  xcb_get_image_reply_t* reply =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, region.x,
                                        region.y, region.width, region.height, ~0u),
                          nullptr);
  std::vector<unsigned char> rgb;
  if (reply == nullptr) return rgb;
  const std::size_t pixels = std::size_t{region.width} * region.height;
  // A 24-bit screen keeps each pixel in 32 bits, blue first.
  if (static_cast<std::size_t>(xcb_get_image_data_length(reply)) == pixels * 4) {
    const unsigned char* bgrx = xcb_get_image_data(reply);
    rgb.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
      rgb[3 * i] = bgrx[4 * i + 2];
      rgb[3 * i + 1] = bgrx[4 * i + 1];
      rgb[3 * i + 2] = bgrx[4 * i];
    }
  }
  std::free(reply);
  return rgb;
}

// Written under a temporary name first, so that a reader never sees half a file.
bool publish(const std::string& path, const std::string& bytes) {
  const std::string partial = path + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written && std::rename(partial.c_str(), path.c_str()) == 0;
}

bool writeFrame(const std::string& directory, long long ms, const Region& region,
                const std::vector<unsigned char>& rgb) {
  char name[32];
  std::snprintf(name, sizeof name, "%06lld.ppm", ms);
  std::string ppm =
      "P6\n" + std::to_string(region.width) + " " + std::to_string(region.height) + "\n255\n";
  ppm.append(rgb.begin(), rgb.end());
  return publish(directory + "/" + name, ppm);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: x11_frames OUTPUT_DIR MILLISECONDS X Y WIDTH HEIGHT\n");
    return 2;
  }
  const std::string directory = argv[1];
  const auto duration = std::chrono::milliseconds(std::atol(argv[2]));
  const Region region{
      static_cast<int16_t>(std::atoi(argv[3])), static_cast<int16_t>(std::atoi(argv[4])),
      static_cast<uint16_t>(std::atoi(argv[5])), static_cast<uint16_t>(std::atoi(argv[6]))};
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "x11_frames: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const Clock::time_point start = Clock::now();
  const auto wallStart = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
  char started[32];
  std::snprintf(started, sizeof started, "%lld.%09lld\n",
                static_cast<long long>(wallStart / 1000000000),
                static_cast<long long>(wallStart % 1000000000));
  std::vector<unsigned char> previous;
  int written = 0;
  while (Clock::now() - start < duration) {
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::vector<unsigned char> frame = grab(connection, root, region);
    if (frame.empty()) {
      std::fprintf(stderr, "x11_frames: cannot read the screen as 24-bit pixels\n");
      xcb_disconnect(connection);
      return 1;
    }
    if (frame != previous) {
      if (!writeFrame(directory, ms, region, frame)) {
        std::fprintf(stderr, "x11_frames: cannot write to %s\n", directory.c_str());
        xcb_disconnect(connection);
        return 1;
      }
      if (written++ == 0 && !publish(directory + "/started", started)) {
        std::fprintf(stderr, "x11_frames: cannot write to %s\n", directory.c_str());
        xcb_disconnect(connection);
        return 1;
      }
      previous = std::move(frame);
    }
    std::this_thread::sleep_for(kGrabPause);
  }
  xcb_disconnect(connection);
  std::printf("%d frames\n", written);
  return 0;
}
