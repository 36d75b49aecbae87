#include "platform/qt/wav_info.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace platform::qt {
namespace {

constexpr int kPcm = 1;
// A bounded walk over the chunks guards against files made of tiny chunks.
constexpr int kMaxChunks = 64;

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

template <std::size_t N>
bool readAt(std::ifstream& in, std::uint64_t offset, std::array<unsigned char, N>& bytes) {
  in.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), N));
}

// The format chunk's first 16 bytes, when they describe sound the program plays: PCM of 8, 16
// or 32 bits whose frames are exactly one sample per channel.
std::optional<WavInfo> readFormat(const std::array<unsigned char, 16>& fmt) {
  WavInfo info;
  info.channels = le16(fmt.data() + 2);
  const std::uint32_t sampleRate = le32(fmt.data() + 4);
  const int blockAlign = le16(fmt.data() + 12);
  info.bitsPerSample = le16(fmt.data() + 14);
  const bool playable =
      le16(fmt.data()) == kPcm && info.channels > 0 && sampleRate > 0 &&
      sampleRate <= static_cast<std::uint32_t>(std::numeric_limits<int>::max()) &&
      (info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 32) &&
      blockAlign == info.channels * info.bitsPerSample / 8;
  if (!playable) return std::nullopt;
  info.sampleRate = static_cast<int>(sampleRate);
  return info;
}

}  // namespace

std::optional<WavInfo> readWavInfo(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));

  std::array<unsigned char, 12> riff{};
  if (!readAt(in, 0, riff) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  std::optional<WavInfo> format;
  std::uint64_t chunkStart = riff.size();
  for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
    std::array<unsigned char, 8> header{};
    if (!readAt(in, chunkStart, header)) return std::nullopt;
    const std::uint64_t bodyStart = chunkStart + header.size();
    const std::uint32_t size = le32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !readAt(in, bodyStart, fmt)) return std::nullopt;
      format = readFormat(fmt);
      if (!format) return std::nullopt;
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (!format) return std::nullopt;
      // The header may claim more than the file holds (a cut file, a forged size): only the
      // bytes really there count.
      const std::uint64_t frameBytes =
          static_cast<std::uint64_t>(format->channels) * format->bitsPerSample / 8;
      const std::uint64_t present = std::min<std::uint64_t>(size, fileSize - bodyStart);
      format->dataOffset = bodyStart;
      format->dataBytes = present - present % frameBytes;
      format->seconds = static_cast<double>(format->dataBytes / frameBytes) / format->sampleRate;
      return format;
    }
    // Chunks are padded to an even size.
    chunkStart = bodyStart + size + (size & 1U);
  }
  return std::nullopt;
}

}  // namespace platform::qt
