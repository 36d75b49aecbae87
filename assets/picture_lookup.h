// The picture of a catalogue key, as the game's controls hold it.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace assets {

// The catalogue picture for a key; the empty picture for an unknown key.
platform::Picture pictureFor(std::string_view key);

}  // namespace assets
