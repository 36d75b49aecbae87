// Where the game's own files (its pictures and sounds) lie on this machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::qt {

// The folders that may hold the game's files, for a program in a directory, in the order they
// are looked in: ../share/quorvane/ when installed, then beside it in its build folder. Each
// ends in a separator.
std::vector<std::string> gameDataCandidates(const std::string& executableDirectory);

// The first of those folders that holds a folder "pictures", or nothing when none does.
std::optional<std::string> findGameData(const std::string& executableDirectory);

// The directory of the running program, ending in a separator; it needs no QCoreApplication.
std::string runningProgramDirectory();

// The game's files of the running program: the folder found, or beside the program when none
// holds them.
std::string gameDataDirectory();

}  // namespace platform::qt
