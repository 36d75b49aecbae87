// The program's own command-line options. Everything else on the command line is left for Qt
// (such as -platform or -display).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };

  Action action = Action::Play;
  // The world's seed from --seed, if given.
  std::optional<double> seed;
  // Why the command line was refused, for the one line the program prints.
  std::string error;
};

// The largest seed: every whole number up to it is exact as a double.
inline constexpr double kLargestSeed = 9007199254740992.0;

// Reads the arguments after the program's name.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The text --help prints, for a program started by the given name.
std::string helpText(const std::string& programName);

}  // namespace app
