// The command line of a new game, which the program starts as a new process of itself.
#pragma once

#include <string>
#include <vector>

namespace app {

// The running program's arguments (its own path not among them) less the seed of its world,
// `--seed N` or `--seed=N`, so that the new game has a new world; every other argument stays,
// in its order.
std::vector<std::string> argumentsForNewGame(const std::vector<std::string>& arguments);

}  // namespace app
