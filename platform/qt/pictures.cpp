#include "platform/qt/pictures.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QImage>
#include <cstdio>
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

// Sends this process's standard error nowhere for as long as it lives.
class StandardErrorSilenced {
 public:
  StandardErrorSilenced() : saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~StandardErrorSilenced() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  StandardErrorSilenced(const StandardErrorSilenced&) = delete;
  StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

 private:
  int saved_;
};

// The image in a file, or a null image. The PNG decoder prints words of its own about a broken
// file ("libpng error: Read Error") without naming it; they are left out.
QImage readImageQuietly(const QString& path) {
  const StandardErrorSilenced silenced;
  return QImage(path);
}

// The picture in a file; a missing or unreadable file is named in one line on standard error
// and gives a null pixmap, which draws nothing.
QPixmap readPicture(const QString& path) {
  const QImage image = readImageQuietly(path);
  if (image.isNull()) {
    const char* what = QFileInfo::exists(path) ? "cannot be read" : "is missing";
    std::fprintf(stderr, "quorvane: the picture %s %s\n", qPrintable(path), what);
  }
  return QPixmap::fromImage(image);
}

}  // namespace

const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio) {
  auto& loaded = loadedPictures();
  const bool sharp = devicePixelRatio > 1;
  auto found = loaded.find({key, sharp});
  if (found != loaded.end()) return found->second;
  // Read as an image and made a pixmap here: QPixmap::load would keep a second reference in
  // QPixmapCache, and a forgotten picture would stay in memory.
  QPixmap pixmap = readPicture(picturePath(key, sharp));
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
