/*
 * Looks up artwork by key and returns its key and size; an unknown key gives the empty picture.
 */
#include "platform/picture.h"

#include "assets/picture_catalog.h"

namespace platform {

Picture pictureFor(std::string_view key) {
  const assets::PictureEntry* entry = assets::findPicture(key);
  if (entry == nullptr) return {};
  return Picture{std::string(entry->key), static_cast<double>(entry->widthTwips),
                 static_cast<double>(entry->heightTwips)};
}

}  // namespace platform
