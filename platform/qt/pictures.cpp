#include "platform/qt/pictures.h"

#include <QPixmapCache>

#include "assets/picture_resources.h"

namespace platform::qt {

QPixmap pixmapFor(const std::string& key) {
  const QString path = assets::pictureResourcePath(key);
  QPixmap pixmap;
  if (QPixmapCache::find(path, &pixmap)) return pixmap;
  if (pixmap.load(path)) QPixmapCache::insert(path, pixmap);
  return pixmap;
}

}  // namespace platform::qt
