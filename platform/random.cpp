#include "platform/random.h"

#include <bit>

namespace platform {

// SplitMix64: a small generator whose every output mixes the whole 64-bit state.
double Random::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits give every double in [0, 1) on a uniform grid.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void Random::reseed(double seed) {
  state_ = kInitialState ^ std::bit_cast<std::uint64_t>(seed);
}

}  // namespace platform
