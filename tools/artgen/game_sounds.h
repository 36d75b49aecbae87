// The game's sound effects, synthesized.
#pragma once

#include <span>

#include "platform/sound.h"
#include "tools/artgen/wav_writer.h"

namespace artgen {

struct GameSound {
  platform::Sound sound;  // its file name is the one the game's list of sounds gives
  Sound (*synthesize)();
};

// Every sound the game plays: the end of game setup, the Pause sound and the startup screen.
std::span<const GameSound> gameSounds();

}  // namespace artgen
