// WAV files made byte by byte for the sound tests, sound ones and broken ones alike:
//   WavBytes().channels(2).frames(400).claimingDataBytes(48000).bytes()
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace platform::qt::testing {

class WavBytes {
 public:
  WavBytes& formatTag(std::uint16_t tag) { return set(formatTag_, tag); }
  WavBytes& channels(std::uint16_t count) { return set(channels_, count); }
  WavBytes& sampleRate(std::uint32_t rate) { return set(sampleRate_, rate); }
  WavBytes& bitsPerSample(std::uint16_t bits) { return set(bitsPerSample_, bits); }
  WavBytes& blockAlign(std::uint16_t bytes) { return set(blockAlign_, bytes); }
  // Frames of silence, all in the file.
  WavBytes& frames(std::uint32_t count) { return set(frames_, count); }
  // What the data chunk's header says, whatever follows it.
  WavBytes& claimingDataBytes(std::uint32_t bytes) { return set(claimedDataBytes_, bytes); }

  QByteArray bytes() const;

 private:
  template <typename Field, typename Value>
  WavBytes& set(Field& field, Value value) {
    field = value;
    return *this;
  }

  std::uint16_t formatTag_ = 1;  // PCM
  std::uint16_t channels_ = 1;
  std::uint32_t sampleRate_ = 8000;
  std::uint16_t bitsPerSample_ = 16;
  std::optional<std::uint16_t> blockAlign_;  // channels x bytes per sample unless given
  std::uint32_t frames_ = 0;
  std::optional<std::uint32_t> claimedDataBytes_;
};

// A mono 16-bit PCM WAV of silence lasting `ms` milliseconds at 8000 samples a second.
QByteArray silentWav(int ms);

void appendLe(QByteArray& bytes, std::uint32_t value, int size);

}  // namespace platform::qt::testing
