#include "platform/qt/pictures.h"

#include <map>
#include <utility>

#include "assets/picture_resources.h"

namespace platform::qt {

const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio) {
  // Kept here for the whole run rather than in QPixmapCache, which lets go of pictures now
  // and then and would decode them again while the game plays.
  static std::map<std::pair<std::string, bool>, QPixmap> loaded;
  const bool sharp = devicePixelRatio > 1;
  auto found = loaded.find({key, sharp});
  if (found != loaded.end()) return found->second;
  QPixmap pixmap;
  if (!sharp) {
    pixmap.load(assets::pictureResourcePath(key));
  } else {
    QString path = assets::pictureResourcePath(key);
    path.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    if (pixmap.load(path)) {
      pixmap.setDevicePixelRatio(2);
    } else {
      pixmap = pixmapFor(key);
    }
  }
  return loaded.emplace(std::make_pair(key, sharp), std::move(pixmap)).first->second;
}

}  // namespace platform::qt
