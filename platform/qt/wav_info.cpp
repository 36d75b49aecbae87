#include "platform/qt/wav_info.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform::qt {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavInfo> readWavInfo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  std::uint32_t blockAlign = 0;
  // Walk the chunks until the data chunk; a bounded walk guards against garbage sizes.
  for (int chunk = 0; chunk < 64; ++chunk) {
    std::array<unsigned char, 8> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const std::uint32_t size = le32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
        return std::nullopt;
      }
      if (le16(fmt.data()) != 1) return std::nullopt;  // PCM only
      info.channels = le16(fmt.data() + 2);
      info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
      blockAlign = le16(fmt.data() + 12);
      info.bitsPerSample = le16(fmt.data() + 14);
      haveFormat = info.channels > 0 && info.sampleRate > 0 && blockAlign > 0;
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1)), std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      info.seconds = static_cast<double>(size / blockAlign) / info.sampleRate;
      return info;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    if (!in) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform::qt
