// A strict reader for the PCM WAVE files the game ships, for checking them in tests.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

struct PcmWave {
  int formatTag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<short> samples;  // interleaved by channel

  double seconds() const {
    return static_cast<double>(samples.size()) / (channels * static_cast<double>(sampleRate));
  }
};

// Parses a RIFF/WAVE file with a "fmt " and a "data" chunk of 16-bit samples. On failure returns
// nothing and says why in `error`.
std::optional<PcmWave> readPcmWave(const QByteArray& bytes, std::string& error);

}  // namespace assets_test
