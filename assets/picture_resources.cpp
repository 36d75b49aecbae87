/*
 * Passes the key's length along because a string_view need not end in a null.
 */
#include "assets/picture_resources.h"

namespace assets {

QString pictureResourcePath(std::string_view key) {
  return QStringLiteral(":/pictures/") +
         QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + QStringLiteral(".png");
}

}  // namespace assets
