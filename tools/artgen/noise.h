// Smooth 3-D gradient noise for planet surfaces, clouds and fire. Sampling on the unit sphere
// gives seamless textures with no seam or pole pinch.
#pragma once

#include <array>
#include <cstdint>

namespace artgen {

class GradientNoise {
 public:
  explicit GradientNoise(std::uint64_t seed);

  // Noise in roughly [-1, 1], zero at integer lattice points.
  double at(double x, double y, double z) const;

  // Sum of `octaves` layers, each twice the frequency and half the weight of the one before,
  // rescaled to roughly [-1, 1].
  double fractal(double x, double y, double z, int octaves) const;

 private:
  std::array<int, 512> permutation_{};
};

}  // namespace artgen
