// Reads the header of a WAV file: enough to know whether it can be played and how long it lasts.
#pragma once

#include <optional>
#include <string>

namespace platform::qt {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double seconds = 0;
};

// The header of a RIFF/WAVE PCM file, or nothing when the file is missing or not such a file.
std::optional<WavInfo> readWavInfo(const std::string& path);

}  // namespace platform::qt
