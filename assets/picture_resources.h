// Where the embedded pictures live in the Qt resource system. Linking assets_pictures embeds
// every picture of the catalogue.
#pragma once

#include <QString>
#include <string_view>

namespace assets {

// The resource path of picture `key`: ":/pictures/<key>.png".
QString pictureResourcePath(std::string_view key);

}  // namespace assets
