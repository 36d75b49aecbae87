// The game's pseudo-random generator: uniform numbers in [0, 1) from a fixed initial state,
// so that everything drawn before a reseed is the same in every run.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  // A uniform number in [0, 1).
  double next();
  // Restarts the sequence from a number, such as the time of day.
  void reseed(double seed);

 private:
  static constexpr std::uint64_t kInitialState = 0x51A7F1E1DULL;
  std::uint64_t state_ = kInitialState;
};

}  // namespace platform
