// Feeds the settings reading any bytes as the program's settings file: QSettings parses it,
// the adapter reads the auto-activate entry from it and the game's rule turns the text into the
// flag. Whatever the file held, reading returns, and a click on the auto-activate box saves the
// player's choice so that the next start reads it back.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/flag_text.h"
#include "fuzz_check.h"
#include "input_file.h"
#include "platform/qt/settings_store.h"

namespace {

std::string settingsFile;

// QSettings keeps a parsed file while its size and time stamp stay the same; a new time stamp
// for every write makes it read the file as a new start of the program would.
void stampAsNew() {
  static long long stamp = 1000000000;
  ++stamp;
  const timespec times[2] = {{stamp, 0}, {stamp, 0}};
  FUZZ_CHECK(utimensat(AT_FDCWD, settingsFile.c_str(), times, 0) == 0);
}

std::optional<std::string> readEntry() {
  return platform::qt::readSetting("Quorvane", "Settings", "AutoActivate");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // QSettings syncs the file on every write.
  std::string folder = scratchFolder() + "/quorvane-fuzz-settings-XXXXXX";
  FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  const std::string settingsFolder = folder + "/Quorvane";
  FUZZ_CHECK(mkdir(settingsFolder.c_str(), 0700) == 0);
  settingsFile = settingsFolder + "/Quorvane.conf";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeInput(settingsFile, data, size);
  stampAsNew();

  const bool ticked = core::readsAsTrue(readEntry().value_or(""));

  // The player clicks the box; the next start reads the new state.
  const std::string_view clicked = core::flagText(!ticked);
  platform::qt::writeSetting("Quorvane", "Settings", "AutoActivate", clicked);
  stampAsNew();
  const std::optional<std::string> stored = readEntry();
  FUZZ_CHECK(stored.has_value() && *stored == clicked);
  FUZZ_CHECK(core::readsAsTrue(*stored) == !ticked);
  return 0;
}
