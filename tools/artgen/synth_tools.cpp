/*
 * Computes envelopes and tones one sample at a time from a time in seconds or a phase in cycles,
 * which the caller advances. normalizePeak instead works on a finished Sound, and Lowpass carries
 * its last output from one call to the next.
 */
#include "tools/artgen/synth_tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double riseCurve(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

// The two curves multiply, so overlapping fades never reach 1: with the duration and both fades at
// 1 s, the gain at 0.5 s is 0.25.
double fadeGain(double t, double duration, double fadeIn, double fadeOut) {
  return riseCurve(t / fadeIn) * riseCurve((duration - t) / fadeOut);
}

double smoothRise(double t, double from, double to) {
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double harmonicTone(double phase, double frequency, double brightness, int maxHarmonics) {
  double sum = 0;
  // The limit is strict: at 10000 Hz harmonics 1 and 2 pass, and 30000 is over 22050.
  for (int k = 1; k <= maxHarmonics && k * frequency < kSampleRate / 2.0; ++k) {
    sum += std::sin(kTwoPi * k * phase) / k * std::exp(-(k - 1) / brightness);
  }
  return sum;
}

double chime(double t, double start, double frequency, double decay,
             std::initializer_list<double> partialRatios) {
  const double since = t - start;
  if (since < 0) return 0;
  const double attack = std::min(1.0, since / 0.004);
  double sum = 0;
  double weight = 1;
  for (double ratio : partialRatios) {
    // Higher partials die away faster, as in a struck bell.
    sum += weight * std::sin(kTwoPi * frequency * ratio * since) * std::exp(-since * ratio / decay);
    weight *= 0.45;
  }
  return attack * sum;
}

void normalizePeak(Sound& sound, double peak) {
  double largest = 0;
  for (double sample : sound.samples) largest = std::max(largest, std::abs(sample));
  // A silent or empty sound would otherwise divide by zero.
  if (largest <= 0) return;
  for (double& sample : sound.samples) sample *= peak / largest;
}

double Lowpass::process(double input, double cutoffHz) {
  const double alpha = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
  state_ += alpha * (input - state_);
  return state_;
}

}  // namespace artgen
