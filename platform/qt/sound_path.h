// Where the file of a sound the game plays is on this machine.
#pragma once

#include <string>
#include <string_view>

#include "platform/sound.h"

namespace platform::qt {

// The path of a sound's file, looked for as the lookup says. Where it is found nowhere, the
// path it would have in the program's directory. Both directories end in a separator.
std::string resolveSoundFile(std::string_view fileName, SoundLookup lookup,
                             const std::string& programDirectory,
                             const std::string& workingDirectory);

}  // namespace platform::qt
