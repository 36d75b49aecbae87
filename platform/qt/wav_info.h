// Reads the header of a WAV file: whether the program can play it, where its samples lie and
// how long they last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::qt {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 (unsigned), 16 or 32 (signed)
  // Where the samples start in the file, and how many bytes of whole frames it really holds
  // there: never more than the file has, whatever size the header claims.
  std::uint64_t dataOffset = 0;
  std::uint64_t dataBytes = 0;
  double seconds = 0;  // how long those bytes play
};

// The header of a PCM RIFF/WAVE file, or nothing when the path is not a regular file (a pipe
// would block the reader) or not such a file.
std::optional<WavInfo> readWavInfo(const std::string& path);

}  // namespace platform::qt
