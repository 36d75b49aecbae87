/*
 * Mixes a stereo fanfare from a chord pad, a brass call, filtered noise and three chimes. The loop
 * fills separate left and right channels with the dry mix, in which the pad and chimes differ
 * between the sides. Echoes are then added to each whole channel, and the faded result is
 * interleaved and normalized.
 */
#include "tools/artgen/opening_fanfare.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/random.h"
#include "tools/artgen/synth_tools.h"

namespace artgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDuration = 2.8;

struct Note {
  double start;
  double end;
  double frequency;
};

// Pad in D: a suspended chord whose E4 resolves up to F#4 as the fanfare lands.
constexpr std::array kPadNotes = {
    Note{0.0, kDuration, 146.83}, Note{0.0, kDuration, 220.0},   Note{0.0, kDuration, 293.66},
    Note{0.0, 1.35, 329.63},      Note{1.25, kDuration, 369.99}, Note{0.5, kDuration, 440.0},
};

// The brass call: A4, D5, E5, then a held F#5.
constexpr std::array kFanfare = {
    Note{0.32, 0.62, 440.0},
    Note{0.62, 0.92, 587.33},
    Note{0.92, 1.22, 659.26},
    Note{1.22, 2.55, 739.99},
};

// The release runs on past the note's end, so neighbours overlap: the first brass note ends at
// 0.62 but sounds until 0.71, under the start of the second. Pad notes that end at kDuration never
// reach their release; the final fade closes them.
double noteEnvelope(double t, const Note& note, double attack, double release) {
  if (t < note.start || t > note.end + release) return 0;
  const double rise = smoothRise(t, note.start, note.start + attack);
  return rise * (1 - smoothRise(t, note.end, note.end + release));
}

// Two slightly detuned voices per pad note, one leaning left and one right, opening up in
// brightness as the chord swells.
void addPad(double t, double progress, double& left, double& right) {
  for (std::size_t i = 0; i < kPadNotes.size(); ++i) {
    const Note& note = kPadNotes[i];
    const double level = noteEnvelope(t, note, 0.5, 0.3);
    if (level <= 0) continue;
    const double brightness = 1.2 + 2.5 * progress;
    // Each note wobbles at its own slow rate, from 0.3 Hz for the first to 0.65 Hz for the sixth,
    // so the chord doesn't waver in step.
    const double drift = 0.003 * std::sin(kTwoPi * (0.3 + 0.07 * static_cast<double>(i)) * t);
    const double low =
        harmonicTone(note.frequency * (0.997 + drift) * t, note.frequency, brightness, 10);
    const double high =
        harmonicTone(note.frequency * (1.003 - drift) * t, note.frequency, brightness, 10);
    left += 0.16 * level * (0.7 * low + 0.3 * high);
    right += 0.16 * level * (0.3 * low + 0.7 * high);
  }
}

// Brass: bright at the attack and mellowing, with vibrato creeping into held notes.
double brass(double t) {
  double sum = 0;
  for (const Note& note : kFanfare) {
    const double level = noteEnvelope(t, note, 0.03, 0.09);
    if (level <= 0) continue;
    const double since = t - note.start;
    // The vibrato waits 0.25 seconds, so the three short notes are nearly over before it starts
    // and the held one gets it in full.
    const double vibrato = 0.004 * smoothRise(since, 0.25, 0.6) * std::sin(kTwoPi * 5.5 * since);
    // Falls from 5.7 at the attack to about 2.4 after 0.24 seconds.
    const double brightness = 2.2 + 3.5 * std::exp(-since / 0.08);
    sum += level *
           harmonicTone(note.frequency * since * (1 + vibrato), note.frequency, brightness, 12);
  }
  return sum;
}

// Feedback echoes, a different length on each side, give the sound some space.
void addEcho(std::vector<double>& channel, double delaySeconds, double feedback, double wet) {
  const auto delay = static_cast<std::size_t>(delaySeconds * kSampleRate);
  std::vector<double> echo(channel.size(), 0.0);
  Lowpass damping;
  // Starting at the delay keeps i - delay from going below zero. The loop must run forward, since
  // each echo feeds on one already written: at 0.137 seconds the repeats come at 0.137, 0.274 and
  // so on, each weaker and duller.
  for (std::size_t i = delay; i < channel.size(); ++i) {
    echo[i] = damping.process(channel[i - delay] + feedback * echo[i - delay], 3000);
  }
  // Added only after the loop, so that the echoes are fed from the dry channel.
  for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += wet * echo[i];
}

}  // namespace

Sound openingFanfare() {
  const auto count = static_cast<std::size_t>(kDuration * kSampleRate);
  std::vector<double> left(count);
  std::vector<double> right(count);
  Random random(4077);
  Lowpass wind;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double l = 0;
    double r = 0;
    addPad(t, t / kDuration, l, r);
    const double call = 0.3 * brass(t);
    const double air =
        0.12 * wind.process(random.uniform(-1, 1), 700) * (0.6 + 0.4 * std::sin(kTwoPi * 0.4 * t));
    const double sparkle = 0.12 * (chime(t, 1.3, 1174.66, 0.35, {1, 2.0, 3.0}) +
                                   chime(t, 1.6, 1760.0, 0.35, {1, 2.0, 3.0}) +
                                   chime(t, 1.9, 2349.32, 0.35, {1, 2.0, 3.0}));
    left[i] = l + call + air + sparkle * 0.8;
    right[i] = r + call + air + sparkle * 1.2;
  }
  // The echoes come before the fade, so their tails die away with the rest instead of being cut
  // off at the end.
  addEcho(left, 0.137, 0.35, 0.3);
  addEcho(right, 0.173, 0.35, 0.3);

  Sound sound;
  sound.channels = 2;
  for (std::size_t i = 0; i < count; ++i) {
    const double gain = fadeGain(static_cast<double>(i) / kSampleRate, kDuration, 0.15, 0.7);
    // Samples are interleaved, left before right.
    sound.samples.push_back(left[i] * gain);
    sound.samples.push_back(right[i] * gain);
  }
  normalizePeak(sound, kSoundPeak);
  return sound;
}

}  // namespace artgen
