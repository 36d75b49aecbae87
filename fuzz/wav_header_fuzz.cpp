// Feeds the WAV header reader any bytes as a sound file. Whatever the bytes, the reader returns,
// and a header it accepts never promises more sound than the file holds: the program waits on
// that duration.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "input_file.h"
#include "platform/qt/wav_info.h"

namespace {

std::string soundFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  soundFile = scratchFolder() + "/quorvane-fuzz-" + std::to_string(getpid()) + ".wav";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeInput(soundFile, data, size);

  const auto info = platform::qt::readWavInfo(soundFile);
  if (!info) return 0;
  const int bits = info->bitsPerSample;
  FUZZ_CHECK(info->channels > 0 && info->sampleRate > 0 && (bits == 8 || bits == 16 || bits == 32));
  const std::uint64_t frameBytes = static_cast<std::uint64_t>(info->channels) * bits / 8;
  // The samples handed to the player lie inside the file, in whole frames.
  FUZZ_CHECK(info->dataOffset + info->dataBytes <= size && info->dataBytes % frameBytes == 0);
  // The wait never outlasts the sound the file holds.
  FUZZ_CHECK(std::isfinite(info->seconds) && info->seconds >= 0);
  FUZZ_CHECK(info->seconds * info->sampleRate * static_cast<double>(frameBytes) <=
             static_cast<double>(size));
  return 0;
}
