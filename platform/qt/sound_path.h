// Where a sound the game names is on this machine.
#pragma once

#include <string>
#include <string_view>

namespace platform::qt {

// A Windows path with a drive letter ("e:\quorvane\Opening.wav") names a file of the program's
// own directory; a bare file name is looked for in the working directory, then in the
// program's directory; any other path stands as given. Where the exact name is missing, a file
// whose name differs only in case is taken. Both directories end in a separator.
std::string resolveSoundPath(std::string_view path, const std::string& programDirectory,
                             const std::string& workingDirectory);

}  // namespace platform::qt
