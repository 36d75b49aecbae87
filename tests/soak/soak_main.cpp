// soak: the headless player for a long run.
//   soak [--virtual-hours H] [--seed S]
// Prints what it covered; exits 1 with the seed and step when an invariant breaks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/headless_player.h"

int main(int argc, char** argv) {
  double hours = 10;
  unsigned long long seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--virtual-hours") {
      hours = std::strtod(argv[i + 1], nullptr);
    } else if (option == "--seed") {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: soak [--virtual-hours H] [--seed S]\n");
      return 2;
    }
  }
  const auto started = std::chrono::steady_clock::now();
  soak::HeadlessPlayer player(seed);
  int status = 0;
  try {
    player.play(hours * 3600 * 1000);
  } catch (const soak::InvariantBroken& broken) {
    std::fprintf(stderr, "soak: %s\n", broken.what());
    status = 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const soak::SoakStats& stats = player.stats();
  std::printf("soak: %.2f virtual hours, %d games, %ld events, %ld transfers in %.1f s\n",
              stats.virtualMs / 3600000, stats.games, stats.events, stats.transfers, seconds);
  return status;
}
