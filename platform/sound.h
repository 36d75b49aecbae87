// The sounds the game plays, each by a name of its own, and the one list of their files.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

enum class Sound {
  kOpening,  // the startup screen's fanfare
  kStart,    // the end of the game's setup
  kPause,    // the Pause button, before its message box
};

// Where an adapter looks for a sound's file. Each keeps the place the game has always asked for
// that sound in: by bare name, from the program's own directory, or from a fixed drive folder
// that stands for the program's directory.
enum class SoundLookup {
  // The working directory first, then the program's directory; a name that differs only in
  // case is taken where the exact one is missing.
  kWorkingThenProgramDirectory,
  // The program's directory, a name that differs only in case taken where the exact one is
  // missing.
  kProgramDirectory,
  // The program's directory, by the exact name only.
  kProgramDirectoryExactName,
};

struct SoundFile {
  Sound sound;
  std::string_view fileName;  // as on disk, next to the program
  SoundLookup lookup;
};

inline constexpr std::array kSoundFiles{
    SoundFile{Sound::kOpening, "Opening.wav", SoundLookup::kProgramDirectory},
    SoundFile{Sound::kStart, "start.wav", SoundLookup::kWorkingThenProgramDirectory},
    SoundFile{Sound::kPause, "tea, earl Gray, Hot.wav", SoundLookup::kProgramDirectoryExactName},
};

constexpr bool soundFilesInOrder() {
  for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
    if (static_cast<std::size_t>(kSoundFiles[i].sound) != i) return false;
  }
  return true;
}
static_assert(soundFilesInOrder(), "kSoundFiles lists every sound once, in the order of Sound");

constexpr const SoundFile& soundFile(Sound sound) {
  return kSoundFiles[static_cast<std::size_t>(sound)];
}

}  // namespace platform
