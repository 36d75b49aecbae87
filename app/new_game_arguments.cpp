/*
 * Drops the same two spellings of the seed option that readCommandLine accepts, so a change to
 * either place must be made in both.
 */
#include "app/new_game_arguments.h"

#include <string_view>

namespace app {

std::vector<std::string> argumentsForNewGame(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--seed") {
      ++i;  // and its number
      continue;
    }
    if (argument.starts_with("--seed=")) continue;
    kept.push_back(arguments[i]);
  }
  return kept;
}

}  // namespace app
