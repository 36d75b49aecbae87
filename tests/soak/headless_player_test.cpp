// A short soak on every change: a few virtual minutes for each of a fixed list of seeds.
#include <gtest/gtest.h>

#include "tests/soak/headless_player.h"

namespace soak {
namespace {

class ShortSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ShortSoak, KeepsEveryInvariant) {
  HeadlessPlayer player(GetParam());
  EXPECT_NO_THROW(player.play(3 * 60 * 1000));
  EXPECT_GT(player.stats().events, 100);
  EXPECT_GE(player.stats().games, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak, ::testing::Values(1u, 2u, 3u, 20261213u));

}  // namespace
}  // namespace soak
