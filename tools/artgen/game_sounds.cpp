/*
 * Computes two sound effects sample by sample and lists them, with the opening fanfare, in a table
 * that pairs each sound's id with the function that makes it. Each function adds up its layers at
 * every time step, shapes them with gains that depend on time, and normalizes the finished sound
 * last. The random generators have fixed seeds, so changing the number or order of draws changes
 * the sound.
 */
#include "tools/artgen/game_sounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/artgen/opening_fanfare.h"
#include "tools/artgen/random.h"
#include "tools/artgen/synth_tools.h"

namespace artgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

int sampleCount(double seconds) {
  return static_cast<int>(seconds * kSampleRate);
}

// Engines powering up: a throbbing tone sweeping up from a low rumble while a rush of air
// opens out above it.
Sound powerUp() {
  constexpr double kDuration = 1.3;
  Sound sound;
  Random random(11);
  // Two filters in a row roll the hiss off more steeply than one.
  Lowpass air;
  Lowpass airAgain;
  double phase = 0;
  double throbPhase = 0;
  for (int i = 0; i < sampleCount(kDuration); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = t / kDuration;
    // Climbs from 55 Hz to 55 + 385 = 440 Hz, fast at first: halfway through it is already near
    // 375 Hz. The division makes the curve land exactly on 440.
    const double frequency = 55 + 385 * (1 - std::exp(-3.2 * progress)) / (1 - std::exp(-3.2));
    // Phase counts cycles and is summed step by step, because the frequency keeps changing and
    // frequency times t would give the wrong pitch. It is not wrapped at 1: the half-speed sine
    // below would jump at every wrap.
    phase += frequency / kSampleRate;
    throbPhase += (5 + 22 * progress) / kSampleRate;
    const double engine = harmonicTone(phase, frequency, 1 + 5 * progress, 10) +
                          0.5 * std::sin(kTwoPi * phase / 2) + 0.2 * std::sin(kTwoPi * phase * 1.5);
    const double throb = 1 + 0.25 * std::sin(kTwoPi * throbPhase);
    const double cutoff = 200 + 2500 * progress;
    const double rush =
        airAgain.process(air.process(random.uniform(-1, 1), cutoff), cutoff) * 1.2 * progress;
    sound.samples.push_back((engine * throb + rush) * fadeGain(t, kDuration, 0.06, 0.3));
  }
  normalizePeak(sound, kSoundPeak);
  return sound;
}

// A replicator at work: a low hum under a swelling shimmer of fluttering high partials, closed by
// a soft two-note chime.
Sound replicator() {
  constexpr double kDuration = 1.55;
  constexpr int kPartials = 28;
  struct Partial {
    double frequency, flutterRate, flutterPhase;
  };
  Random random(1701);
  std::array<Partial, kPartials> partials{};
  for (Partial& p : partials) {
    // A braced list is evaluated left to right, so the three draws reach the same fields with
    // every compiler.
    p = {random.uniform(1400, 4200), random.uniform(9, 23), random.uniform(0, 1)};
  }
  std::array<double, kPartials> phases{};
  Sound sound;
  for (int i = 0; i < sampleCount(kDuration); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double glide = 1 + 0.12 * t / kDuration;
    double shimmer = 0;
    for (int k = 0; k < kPartials; ++k) {
      const Partial& p = partials[static_cast<std::size_t>(k)];
      auto& phase = phases[static_cast<std::size_t>(k)];
      phase += p.frequency * glide / kSampleRate;
      const double flutter = 0.5 + 0.5 * std::sin(kTwoPi * (p.flutterRate * t + p.flutterPhase));
      // Cubing narrows each swell: a flutter of 0.5 counts for only 0.125, so the partials twinkle
      // instead of wavering.
      shimmer += std::sin(kTwoPi * phase) * flutter * flutter * flutter;
    }
    const double shimmerLevel = smoothRise(t, 0.05, 0.55) * (1 - smoothRise(t, 0.85, 1.2));
    const double hum = std::sin(kTwoPi * 120 * t) + 0.5 * std::sin(kTwoPi * 240 * t) +
                       0.25 * std::sin(kTwoPi * 360 * t);
    const double humLevel = smoothRise(t, 0, 0.25) * (1 - smoothRise(t, 1.0, 1.35));
    const double bell = chime(t, 1.02, 1046.5, 0.22, {1, 2.0, 2.76, 4.07}) +
                        0.7 * chime(t, 1.12, 1568.0, 0.2, {1, 2.0, 2.76, 4.07});
    // Partials with unrelated phases add up roughly as the square root of their number, so
    // dividing by it keeps the shimmer's level steady if kPartials changes.
    const double mix =
        0.9 * shimmer / std::sqrt(kPartials) * shimmerLevel + 0.35 * hum * humLevel + 0.45 * bell;
    sound.samples.push_back(mix * fadeGain(t, kDuration, 0.02, 0.08));
  }
  normalizePeak(sound, kSoundPeak);
  return sound;
}

}  // namespace

std::span<const GameSound> gameSounds() {
  // Static, because the returned span only points at the array.
  static constexpr GameSound kSounds[] = {
      {platform::Sound::kStart, powerUp},
      {platform::Sound::kPause, replicator},
      {platform::Sound::kOpening, openingFanfare},
  };
  return kSounds;
}

}  // namespace artgen
