/*
 * Builds the whole file in memory, header first and samples after, then writes it in one call. The
 * append helpers fix the little-endian order the format needs, whatever the host's own. An empty
 * sound gives a 44-byte file.
 */
#include "tools/artgen/wav_writer.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

void appendLittleEndian32(QByteArray& out, std::uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void appendLittleEndian16(QByteArray& out, std::uint16_t value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

}  // namespace

bool writeWav(const QString& path, const Sound& sound) {
  constexpr std::uint16_t kPcmFormat = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);

  QByteArray out;
  out.append("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header make 36.
  appendLittleEndian32(out, 36 + dataBytes);
  out.append("WAVE");
  out.append("fmt ");
  appendLittleEndian32(out, 16);
  appendLittleEndian16(out, kPcmFormat);
  appendLittleEndian16(out, channels);
  appendLittleEndian32(out, rate);
  appendLittleEndian32(out, rate * blockAlign);
  appendLittleEndian16(out, blockAlign);
  appendLittleEndian16(out, kBitsPerSample);
  out.append("data");
  appendLittleEndian32(out, dataBytes);
  for (double sample : sound.samples) {
    // Clamping first makes loud samples saturate instead of wrapping in the 16-bit cast: 1.5
    // becomes 32767 and -1 becomes -32767.
    const long quantized = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    appendLittleEndian16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(quantized)));
  }

  QFile file(path);
  // A short write also counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace artgen
