// Building blocks for the synthesized sounds.
#pragma once

#include <initializer_list>

#include "tools/artgen/wav_writer.h"

namespace artgen {

constexpr int kSampleRate = 44100;

// Every sound peaks a little under -2 dBFS, safely clear of clipping.
constexpr double kSoundPeak = 0.78;

// Gain that rises over `fadeIn` seconds and falls over the last `fadeOut` seconds of a sound
// lasting `duration`, on raised-cosine curves so neither end clicks.
double fadeGain(double t, double duration, double fadeIn, double fadeOut);

// 0 before `from`, 1 after `to`, rising smoothly in between: for swelling and dying layers.
double smoothRise(double t, double from, double to);

// Sum of sine harmonics 1, 2, ... of `phase` (in cycles) with weights 1/k, each further damped
// by exp(-(k - 1) / brightness); harmonics above the Nyquist frequency are left out so nothing
// aliases.
double harmonicTone(double phase, double frequency, double brightness, int maxHarmonics);

// A bell-like strike: inharmonic sine partials decaying from `start` seconds.
double chime(double t, double start, double frequency, double decay,
             std::initializer_list<double> partialRatios);

// Scales the sound so its largest sample is `peak` of full scale.
void normalizePeak(Sound& sound, double peak);

// One-pole low-pass filter for softening noise.
class Lowpass {
 public:
  double process(double input, double cutoffHz);

 private:
  double state_ = 0;
};

}  // namespace artgen
