/*
 * Writes a 44-byte RIFF/WAVE header field by field, low byte first, and then zero bytes as
 * samples. The RIFF size and the sample bytes follow the real data size; a claimed size changes
 * the data chunk's header alone.
 */
#include "wav_bytes.h"

namespace platform::qt::testing {

void appendLe(QByteArray& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray WavBytes::bytes() const {
  const std::uint16_t blockAlign =
      blockAlign_.value_or(static_cast<std::uint16_t>(channels_ * bitsPerSample_ / 8));
  const std::uint32_t dataBytes = frames_ * blockAlign;
  QByteArray bytes("RIFF");
  appendLe(bytes, 36 + dataBytes, 4);
  bytes.append("WAVEfmt ");
  appendLe(bytes, 16, 4);
  appendLe(bytes, formatTag_, 2);
  appendLe(bytes, channels_, 2);
  appendLe(bytes, sampleRate_, 4);
  appendLe(bytes, sampleRate_ * blockAlign, 4);
  appendLe(bytes, blockAlign, 2);
  appendLe(bytes, bitsPerSample_, 2);
  bytes.append("data");
  appendLe(bytes, claimedDataBytes_.value_or(dataBytes), 4);
  bytes.append(QByteArray(static_cast<qsizetype>(dataBytes), '\0'));
  return bytes;
}

QByteArray silentWav(int ms) {
  // Eight frames make a millisecond at 8000 a second: 100 ms gives 800 frames.
  return WavBytes().frames(static_cast<std::uint32_t>(8 * ms)).bytes();
}

}  // namespace platform::qt::testing
