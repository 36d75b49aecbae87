#include "platform/qt/pictures.h"

#include <QPixmapCache>

#include "assets/picture_resources.h"

namespace platform::qt {

QPixmap pixmapFor(const std::string& key, qreal devicePixelRatio) {
  const bool sharp = devicePixelRatio > 1;
  QString path = assets::pictureResourcePath(key);
  if (sharp) path.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
  QPixmap pixmap;
  if (QPixmapCache::find(path, &pixmap)) return pixmap;
  if (!pixmap.load(path)) return sharp ? pixmapFor(key) : pixmap;
  pixmap.setDevicePixelRatio(sharp ? 2 : 1);
  QPixmapCache::insert(path, pixmap);
  return pixmap;
}

}  // namespace platform::qt
