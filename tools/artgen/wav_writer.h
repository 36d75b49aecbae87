// Writing sounds as 16-bit PCM WAVE files.
#pragma once

#include <QString>
#include <vector>

namespace artgen {

struct Sound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<double> samples;  // interleaved by channel, full scale is [-1, 1]
};

// Writes `sound` to `path` as a RIFF/WAVE PCM file. Returns false if the file can't be written.
bool writeWav(const QString& path, const Sound& sound);

}  // namespace artgen
