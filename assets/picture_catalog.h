// Every picture the program shows, by key, with its size in twips (15 twips to a pixel).
// The artwork generator draws each key at exactly this size; the Qt adapter loads
// ":/pictures/<key>.png"; the headless adapter only needs the sizes.
#pragma once

#include <span>
#include <string_view>

#include "numbers/units.h"

namespace assets {

struct PictureEntry {
  std::string_view key;
  int widthTwips;
  int heightTwips;
};

using numbers::kTwipsPerPixel;

// The whole catalogue; its order is the order of the contact sheet.
std::span<const PictureEntry> pictureCatalog();

// The entry for a key, or nullptr for an unknown key.
const PictureEntry* findPicture(std::string_view key);

}  // namespace assets
