#include "platform/qt/pictures.h"

#include <map>
#include <utility>

namespace platform::qt {
namespace {

// Where the program embeds the picture of a key, at its size or drawn at twice its size.
QString resourcePath(const std::string& key, bool doubleSize) {
  return QStringLiteral(":/pictures/") + QString::fromStdString(key) +
         (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

}  // namespace

const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio) {
  // Kept here for the whole run rather than in QPixmapCache, which lets go of pictures now
  // and then and would decode them again while the game plays.
  static std::map<std::pair<std::string, bool>, QPixmap> loaded;
  const bool sharp = devicePixelRatio > 1;
  auto found = loaded.find({key, sharp});
  if (found != loaded.end()) return found->second;
  QPixmap pixmap;
  if (!sharp) {
    pixmap.load(resourcePath(key, false));
  } else if (pixmap.load(resourcePath(key, true))) {
    pixmap.setDevicePixelRatio(2);
  } else {
    pixmap = pixmapFor(key);
  }
  return loaded.emplace(std::make_pair(key, sharp), std::move(pixmap)).first->second;
}

}  // namespace platform::qt
