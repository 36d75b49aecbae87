// Where the game's own files (its pictures and sounds) lie on this machine.
#pragma once

#include <string>

namespace platform::qt {

// For a program in a directory: beside it when run from its build folder, or in
// ../share/quorvane/ when installed. Both end in a separator.
std::string gameDataDirectory(const std::string& executableDirectory);

// The same for the running program.
std::string gameDataDirectory();

}  // namespace platform::qt
