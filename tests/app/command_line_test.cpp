/*
 * Checks readCommandLine through a table of argument lists, each with its expected action and
 * seed, and through the exact wording of two seed errors. The table also holds the rule that an
 * error text is present exactly when the action is Refuse.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string> arguments;
  Action action;
  std::optional<double> seed;
};

TEST(CommandLine, ReadsItsOwnOptionsAndLeavesTheRestForQt) {
  // The order of arguments matters: a bad seed before --help is refused, while --version before a
  // bad seed still shows the version. Of two good seeds the later one counts. The limit
  // 9007199254740992 is 2 to the power 53; the next whole number has no exact double and would
  // round back to the limit, so a check made only after conversion would let it pass.
  const Case cases[] = {
      {{}, Action::Play, std::nullopt},
      {{"--seed", "42"}, Action::Play, 42.0},
      {{"--seed=42"}, Action::Play, 42.0},
      {{"--seed", "0"}, Action::Play, 0.0},
      {{"--seed", "9007199254740992"}, Action::Play, kLargestSeed},
      {{"-platform", "xcb", "--seed", "7", "-reverse"}, Action::Play, 7.0},
      {{"--seed", "1", "--seed", "2"}, Action::Play, 2.0},
      {{"--help"}, Action::ShowHelp, std::nullopt},
      {{"-h"}, Action::ShowHelp, std::nullopt},
      {{"--seed", "x", "--help"}, Action::Refuse, std::nullopt},
      {{"--version", "--seed", "x"}, Action::ShowVersion, std::nullopt},
      {{"--seed"}, Action::Refuse, std::nullopt},
      {{"--seed="}, Action::Refuse, std::nullopt},
      {{"--seed", "-1"}, Action::Refuse, std::nullopt},
      {{"--seed", "+1"}, Action::Refuse, std::nullopt},
      {{"--seed", "1.5"}, Action::Refuse, std::nullopt},
      {{"--seed", "12abc"}, Action::Refuse, std::nullopt},
      {{"--seed", "9007199254740993"}, Action::Refuse, std::nullopt},
      {{"--seed", "99999999999999999999999"}, Action::Refuse, std::nullopt},
  };
  for (const Case& c : cases) {
    // Joins the arguments into one text, so that a failure names the row it came from.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    // The seed is compared for Play alone; in the other rows std::nullopt only fills the field and
    // is not checked.
    if (c.action == Action::Play) {
      EXPECT_EQ(line.seed, c.seed) << shown;
    }
    EXPECT_EQ(line.error.empty(), c.action != Action::Refuse) << shown;
  }
}

TEST(CommandLine, NamesTheRefusedSeed) {
  EXPECT_EQ(readCommandLine({"--seed", "abc"}).error,
            "--seed takes a whole number from 0 to 9007199254740992, not \"abc\"");
  EXPECT_EQ(readCommandLine({"--seed"}).error, "--seed needs a number");
}

}  // namespace
}  // namespace app
