/*
 * Turns the arguments into the one CommandLine value that main switches on, and words the help
 * text. Arguments are read left to right, and the first help, version or faulty seed ends the
 * reading: "--seed x --help" is refused, while "--help --seed x" shows the help. Other arguments
 * are passed over without complaint.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdint>

namespace app {
namespace {

constexpr std::string_view kSeedOption = "--seed";

// A seed is a plain decimal whole number from 0 to kLargestSeed.
std::optional<double> readSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, value);
  // For an unsigned value from_chars takes no sign or leading space, so "-1" and "+5" fail here;
  // "12x" parses as 12 but stops before the x.
  if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
  // Compared as whole numbers, because 9007199254740993 would round to the limit as a double and
  // slip through.
  if (value > static_cast<std::uint64_t>(kLargestSeed)) return std::nullopt;
  return static_cast<double>(value);
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  const auto answer = [](CommandLine::Action action) {
    CommandLine asked;
    asked.action = action;
    return asked;
  };
  const auto refuse = [&line](std::string why) {
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(why);
    return line;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") return answer(CommandLine::Action::ShowHelp);
    if (argument == "--version") return answer(CommandLine::Action::ShowVersion);
    std::string_view seedText;
    if (argument == kSeedOption) {
      if (i + 1 == arguments.size()) return refuse("--seed needs a number");
      // Steps past the number so that the loop doesn't read it as an option; "--seed --help" is
      // thus refused, with "--help" as the faulty seed.
      seedText = arguments[++i];
    } else if (argument.starts_with("--seed=")) {
      seedText = argument.substr(kSeedOption.size() + 1);
    } else {
      continue;
    }
    // A repeated --seed overwrites the earlier one, so the last one counts.
    line.seed = readSeed(seedText);
    if (!line.seed) {
      return refuse("--seed takes a whole number from 0 to 9007199254740992, not \"" +
                    std::string(seedText) + "\"");
    }
  }
  return line;
}

std::string helpText(const std::string& programName) {
  return "Usage: " + programName +
         " [--seed N]\n"
         "A real-time space game: fly your starship, trade and fight among fifty ships.\n"
         "\n"
         "  --seed N    play the world made from the number N (0 to 9007199254740992);\n"
         "              the same N gives the same planets, ships and cargo. Without it\n"
         "              every start is a new world.\n"
         "  --help      show this text and end\n"
         "  --version   show the version and end\n"
         "\n"
         "The game needs a display; without one, run it under Xvfb: xvfb-run -a " +
         programName + "\n";
}

}  // namespace app
