/*
 * Walks the chunks of a WAVE file in file order and collects format and samples in a PcmWave,
 * giving up at the first inconsistency. The format chunk must come before the data chunk, whose
 * checks need its channel count and sample width. Reading ends at the first data chunk, so nothing
 * after it is examined; other chunks are skipped.
 */
#include "tests/assets/wav_reader.h"

#include <QtEndian>

namespace assets_test {
namespace {

// Does no range check of its own: the caller must make sure that four bytes follow `at`.
quint32 u32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

}  // namespace

std::optional<PcmWave> readPcmWave(const QByteArray& bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  // The RIFF size leaves out its own 8-byte header: a 52-byte file must say 44.
  if (u32(bytes, 4) + 8 != static_cast<quint64>(bytes.size())) {
    error = "RIFF size does not match the file size";
    return std::nullopt;
  }
  PcmWave wave;
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = u32(bytes, at + 4);
    const qsizetype body = at + 8;
    if (body + size > bytes.size()) {
      error = "chunk " + id.toStdString() + " runs past the end of the file";
      return std::nullopt;
    }
    if (id == "fmt " && size >= 16) {
      wave.formatTag = u16(bytes, body);
      wave.channels = u16(bytes, body + 2);
      wave.sampleRate = static_cast<int>(u32(bytes, body + 4));
      wave.bitsPerSample = u16(bytes, body + 14);
      const int blockAlign = u16(bytes, body + 12);
      // For 16-bit stereo at 22050 Hz the block is 4 bytes and the byte rate 88200.
      if (wave.channels < 1 || blockAlign != wave.channels * wave.bitsPerSample / 8 ||
          u32(bytes, body + 8) != static_cast<quint32>(wave.sampleRate * blockAlign)) {
        error = "inconsistent format chunk";
        return std::nullopt;
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || wave.bitsPerSample != 16) {
        error = "data before a 16-bit format chunk";
        return std::nullopt;
      }
      if (size % (2 * wave.channels) != 0) {
        error = "data is not a whole number of sample frames";
        return std::nullopt;
      }
      for (qsizetype i = 0; i < size; i += 2) {
        wave.samples.push_back(static_cast<short>(u16(bytes, body + i)));
      }
      return wave;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  error = "no data chunk";
  return std::nullopt;
}

}  // namespace assets_test
