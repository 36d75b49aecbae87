// The game's sound effects, synthesized.
#pragma once

#include <span>

#include "tools/artgen/wav_writer.h"

namespace artgen {

struct GameSound {
  const char* fileName;  // the name the game plays it by
  Sound (*synthesize)();
};

// Every sound the game plays: the end of game setup, the Pause sound and the startup screen.
std::span<const GameSound> gameSounds();

}  // namespace artgen
