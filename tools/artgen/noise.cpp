/*
 * Builds a shuffled table from the seed, then uses it to pick a gradient for each corner of the
 * unit cube around a point. A sample blends the eight corner values, and the fractal form adds up
 * samples at rising frequencies. Sampling changes no state, so one object gives the same value for
 * the same point every time.
 */
#include "tools/artgen/noise.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "tools/artgen/random.h"

namespace artgen {
namespace {

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases; 0.25 gives
// about 0.104.
double fade(double t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double t, double a, double b) {
  return a + t * (b - a);
}

// Dot product of the offset with one of twelve cube-edge gradient directions.
double gradient(int hash, double x, double y, double z) {
  const int h = hash & 15;
  const double u = h < 8 ? x : y;
  const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

GradientNoise::GradientNoise(std::uint64_t seed) {
  std::array<int, 256> shuffled{};
  std::iota(shuffled.begin(), shuffled.end(), 0);
  Random random(seed);
  for (int i = 255; i > 0; --i) std::swap(shuffled[i], shuffled[random.below(i + 1)]);
  // The second copy saves wrapping in at(): an entry plus a coordinate plus one reaches at most
  // 255 + 255 + 1 = 511.
  for (int i = 0; i < 512; ++i) permutation_[i] = shuffled[i & 255];
}

double GradientNoise::at(double x, double y, double z) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const double fz = std::floor(z);
  // The mask repeats the pattern every 256 units and also works below zero: -1 becomes 255.
  const int xi = static_cast<int>(fx) & 255;
  const int yi = static_cast<int>(fy) & 255;
  const int zi = static_cast<int>(fz) & 255;
  x -= fx;
  y -= fy;
  z -= fz;
  const double u = fade(x);
  const double v = fade(y);
  const double w = fade(z);
  const auto& p = permutation_;
  const int a = p[xi] + yi;
  const int aa = p[a] + zi;
  const int ab = p[a + 1] + zi;
  const int b = p[xi + 1] + yi;
  const int ba = p[b] + zi;
  const int bb = p[b + 1] + zi;
  return lerp(
      w,
      lerp(v, lerp(u, gradient(p[aa], x, y, z), gradient(p[ba], x - 1, y, z)),
           lerp(u, gradient(p[ab], x, y - 1, z), gradient(p[bb], x - 1, y - 1, z))),
      lerp(
          v, lerp(u, gradient(p[aa + 1], x, y, z - 1), gradient(p[ba + 1], x - 1, y, z - 1)),
          lerp(u, gradient(p[ab + 1], x, y - 1, z - 1), gradient(p[bb + 1], x - 1, y - 1, z - 1))));
}

double GradientNoise::fractal(double x, double y, double z, int octaves) const {
  double sum = 0;
  double weight = 1;
  double totalWeight = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * at(x, y, z);
    totalWeight += weight;
    weight *= 0.5;
    x *= 2.03;  // slightly off 2 so octaves don't line up on the lattice
    y *= 2.03;
    z *= 2.03;
  }
  // Needs at least one octave; with none this would be 0 / 0.
  return sum / totalWeight * 1.4;
}

}  // namespace artgen
