// The cost of the game's rules on the virtual clock, with nothing painted.
#include <benchmark/benchmark.h>

#include "platform/sim/sim_platform.h"
#include "tests/test_game.h"

namespace {

// One ship step of the fifty ships, ending with the view refresh.
void ShipStepWithViewRefresh(benchmark::State& state) {
  platform::sim::SimPlatform sim;
  sim.midnightOffsetSeconds = 43210.25;
  core::TestGame game(sim);
  game.Main();
  for (auto _ : state) game.ships.step();
}
BENCHMARK(ShipStepWithViewRefresh);

}  // namespace

BENCHMARK_MAIN();
