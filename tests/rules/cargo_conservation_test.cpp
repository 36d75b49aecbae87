// No good is ever lost or made: random sequences of transfers, with names that are there,
// missing, of another case or empty, between tables that are full, empty or in between, keep
// the count of each name over all tables.
#include <map>
#include <random>
#include <string>

#include "tests/rules/cargo_fixture.h"

namespace core {
namespace {

using CargoConservation = CargoGame;

using Counts = std::map<std::string, int>;

void count(const cargo::GoodsTable& table, Counts& counts) {
  EXPECT_TRUE(table[0].empty());
  for (const std::string& item : table.items()) ++counts[item];
}

TEST_F(CargoConservation, RandomTransfersKeepTheCountOfEveryGood) {
  const auto everything = [this] {
    Counts counts;
    count(world.Hold, counts);
    for (int object = 0; object <= cargo::CargoTable::kObjects; ++object) {
      count(world.PlanetCargo.of(object), counts);
      count(world.ShipCargo.of(object), counts);
    }
    return counts;
  };
  // Few planets and ships, so that tables fill up and run empty over and over.
  constexpr int kPlanets = 3;
  constexpr int kShips = 3;
  fill(world.PlanetCargo.of(2), "Gagh");
  world.ShipCargo.of(3) = {};
  fill(world.Hold, "Biomass");
  const Counts before = everything();
  // The tables in play, counted after every step; all of them at the end.
  const auto inPlay = [this] {
    Counts counts;
    count(world.Hold, counts);
    for (int p = 0; p <= kPlanets; ++p) count(world.PlanetCargo.of(p), counts);
    for (int n = 1; n <= kShips; ++n) count(world.ShipCargo.of(n), counts);
    return counts;
  };
  const Counts inPlayBefore = inPlay();

  std::mt19937 random(20240611);
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  const std::string names[] = {"Gagh",        "gagh",      "Biomass", "Trilithium",
                               "Romulan ale", "Dilithium", ""};
  int moved = 0;
  int refused = 0;
  for (int step = 0; step < 4000; ++step) {
    if (pick(8) == 0) setPlanet(pick(kPlanets + 1));
    const int p = transfers.currentPlanet();
    const int n = 1 + pick(kShips);
    const int op = pick(4);
    cargo::GoodsTable& source = op == 0 || op == 2 ? world.Hold
                                : op == 1          ? world.PlanetCargo.of(p)
                                                   : world.ShipCargo.of(n);
    // Half the time an item the source lists, as a selected list entry would be.
    const std::vector<std::string> listed = source.items();
    const std::string x =
        pick(2) == 0 && !listed.empty()
            ? listed[static_cast<std::size_t>(pick(static_cast<int>(listed.size())))]
            : names[pick(7)];
    const std::size_t sourceBefore = listed.size();
    switch (op) {
      case 0:
        transfers.BeamDown(x);
        break;
      case 1:
        transfers.BeamUp(x);
        break;
      case 2:
        transfers.TradeSell(x, n);
        break;
      default:
        transfers.TradeBuy(x, n);
        break;
    }
    (source.items().size() < sourceBefore ? moved : refused) += 1;
    ASSERT_EQ(inPlay(), inPlayBefore) << "step " << step << ": op " << op << " of '" << x << "'";
  }
  EXPECT_EQ(everything(), before);
  // Both outcomes came up often: the sequence moved goods and met full and missing cases.
  EXPECT_GT(moved, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace core
