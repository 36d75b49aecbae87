// The command line a new game starts with: the running game's, less its world's seed.
#include "app/new_game_arguments.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(NewGameArguments, KeepEverythingButTheSeed) {
  using Arguments = std::vector<std::string>;
  struct Case {
    Arguments given;
    Arguments kept;
  };
  const Case cases[] = {
      {{}, {}},
      {{"--seed", "42"}, {}},
      {{"--seed=42"}, {}},
      {{"--seed="}, {}},
      // Qt's own options stay, in their order, on both sides of the seed.
      {{"-platform", "xcb", "--seed", "7", "-style", "Fusion"},
       {"-platform", "xcb", "-style", "Fusion"}},
      {{"--seed=7", "-display", ":3"}, {"-display", ":3"}},
      // A seed option at the end, without its number, goes alone.
      {{"-style", "Fusion", "--seed"}, {"-style", "Fusion"}},
      // Given twice, in both spellings, both go.
      {{"--seed", "1", "-reverse", "--seed=2"}, {"-reverse"}},
      // Words that only begin like the option stay.
      {{"--seeds", "3", "--seed-file", "x", "seed", "-seed"},
       {"--seeds", "3", "--seed-file", "x", "seed", "-seed"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argumentsForNewGame(c.given), c.kept) << ::testing::PrintToString(c.given);
  }
}

}  // namespace
}  // namespace app
