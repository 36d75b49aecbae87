// What the program does when it finds none of its pictures: a copy without its data folder, or
// a broken installation, would otherwise play on an empty view.
#pragma once

#include <string>
#include <vector>

namespace app {

// Says so in one line on standard error, naming the folders looked in, and, when a display
// answers, in a message box too, for a player who started the game from a menu and sees no
// terminal. Returns the program's exit status.
int reportMissingGameData(int& argc, char** argv, const std::vector<std::string>& foldersLookedIn);

}  // namespace app
