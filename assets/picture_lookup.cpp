/*
 * Turns a catalogue entry into the platform's picture value, with the key as a string and the twip
 * sizes as doubles.
 */
#include "assets/picture_lookup.h"

#include <string>

#include "assets/picture_catalog.h"

namespace assets {

platform::Picture pictureFor(std::string_view key) {
  const PictureEntry* entry = findPicture(key);
  if (entry == nullptr) return {};
  return platform::Picture{std::string(entry->key), static_cast<double>(entry->widthTwips),
                           static_cast<double>(entry->heightTwips)};
}

}  // namespace assets
