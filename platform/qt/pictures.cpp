#include "platform/qt/pictures.h"

#include <QImage>
#include <map>
#include <utility>

#include "platform/qt/game_data_directory.h"

namespace platform::qt {
namespace {

// The file of the picture of a key, at its size or drawn at twice its size.
QString picturePath(const std::string& key, bool doubleSize) {
  static const QString directory = QString::fromStdString(gameDataDirectory()) + "pictures/";
  return directory + QString::fromStdString(key) +
         (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// The pictures loaded so far, by key and whether drawn at twice the size. Kept here rather
// than in QPixmapCache, which lets go of pictures now and then and would decode them again
// while the game plays.
std::map<std::pair<std::string, bool>, QPixmap>& loadedPictures() {
  static std::map<std::pair<std::string, bool>, QPixmap> loaded;
  return loaded;
}

}  // namespace

const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio) {
  auto& loaded = loadedPictures();
  const bool sharp = devicePixelRatio > 1;
  auto found = loaded.find({key, sharp});
  if (found != loaded.end()) return found->second;
  // Read as an image and made a pixmap here: QPixmap::load would keep a second reference in
  // QPixmapCache, and a forgotten picture would stay in memory.
  QPixmap pixmap = QPixmap::fromImage(QImage(picturePath(key, sharp)));
  if (sharp) {
    if (pixmap.isNull()) {
      pixmap = pixmapFor(key);
    } else {
      pixmap.setDevicePixelRatio(2);
    }
  }
  return loaded.emplace(std::make_pair(key, sharp), std::move(pixmap)).first->second;
}

void forgetPicture(const std::string& key) {
  loadedPictures().erase({key, false});
  loadedPictures().erase({key, true});
}

}  // namespace platform::qt
