// A short soak on every change: a few virtual minutes for each of a fixed list of seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak, ::testing::Values(1u, 2u, 3u, 20261213u),
                         [](const ::testing::TestParamInfo<std::uint64_t>& param) {
                           return "Seed" + std::to_string(param.param);
                         });

// The digest of a few virtual minutes of play on each seed, taken before the code was reshaped:
// a change that alters nothing a player sees, nor any state of the world, keeps every one. A
// change that is meant to be seen updates them, and says so.
struct PinnedPlay {
  std::uint64_t seed;
  std::uint64_t digest;
};

class PinnedDigest : public ::testing::TestWithParam<PinnedPlay> {};

TEST_P(PinnedDigest, StaysWhatThePlayWasBeforeTheReshaping) {
  HeadlessPlayer player(GetParam().seed, HeadlessPlayer::Digesting::kAfterEveryEvent);
  player.play(3 * 60 * 1000);
  EXPECT_EQ(player.digest(), GetParam().digest) << "seed " << GetParam().seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, PinnedDigest,
                         ::testing::Values(PinnedPlay{1u, 8705133720345841998u},
                                           PinnedPlay{2u, 18010015185387781456u},
                                           PinnedPlay{3u, 13699642363179744287u},
                                           PinnedPlay{20261213u, 7220016733718417734u}),
                         [](const ::testing::TestParamInfo<PinnedPlay>& param) {
                           return "Seed" + std::to_string(param.param.seed);
                         });

// Digesting changes nothing of the play itself, and the same seed plays the same way twice.
TEST(Digest, TellsPlaysApartAndLeavesThePlayAlone) {
  HeadlessPlayer plain(7);
  HeadlessPlayer first(7, HeadlessPlayer::Digesting::kAfterEveryEvent);
  HeadlessPlayer again(7, HeadlessPlayer::Digesting::kAfterEveryEvent);
  HeadlessPlayer other(8, HeadlessPlayer::Digesting::kAfterEveryEvent);
  for (HeadlessPlayer* player : {&plain, &first, &again, &other}) player->play(30 * 1000);
  EXPECT_EQ(plain.stats().events, first.stats().events);
  EXPECT_EQ(plain.stats().transfers, first.stats().transfers);
  EXPECT_EQ(first.digest(), again.digest());
  EXPECT_NE(first.digest(), other.digest());
  EXPECT_NE(first.digest(), Digest().value());
}

}  // namespace
}  // namespace soak
