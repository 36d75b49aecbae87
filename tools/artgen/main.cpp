// artgen: draws every picture and synthesizes every sound of the game.
//   artgen <out-dir>                  writes <out-dir>/pictures/<key>.png and <key>@2x.png,
//                                     <out-dir>/sounds/*.wav
//                                     and <out-dir>/icons/hicolor/<n>x<n>/apps/quorvane.png
//   artgen --contact-sheet <file.png> writes one review sheet of all pictures
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <exception>
#include <string_view>

#include "assets/picture_catalog.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/game_sounds.h"
#include "tools/artgen/icon_art.h"
#include "tools/artgen/picture_renderer.h"

namespace {

bool writePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  // Fixed settings so the same picture always gives the same bytes.
  writer.setCompression(9);
  if (writer.write(image)) return true;
  std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path),
               qPrintable(writer.errorString()));
  return false;
}

bool writeAssets(const QString& outDir) {
  const QDir root(outDir);
  if (!root.mkpath("pictures") || !root.mkpath("sounds")) {
    std::fprintf(stderr, "artgen: cannot create folders in %s\n", qPrintable(outDir));
    return false;
  }
  for (const assets::PictureEntry& entry : assets::pictureCatalog()) {
    const QString key =
        QString::fromUtf8(entry.key.data(), static_cast<qsizetype>(entry.key.size()));
    // Each picture also at twice its size, for screens of twice the density.
    if (!writePng(artgen::renderPicture(entry), root.filePath("pictures/" + key + ".png")) ||
        !writePng(artgen::renderPicture(entry, 2), root.filePath("pictures/" + key + "@2x.png"))) {
      return false;
    }
  }
  // The desktop's icon theme, at the sizes desktops ask for.
  for (const int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QString("icons/hicolor/%1x%1/apps").arg(pixels);
    if (!root.mkpath(folder) || !writePng(artgen::renderIcon(QSize(pixels, pixels)),
                                          root.filePath(folder + "/quorvane.png"))) {
      return false;
    }
  }
  for (const artgen::GameSound& sound : artgen::gameSounds()) {
    const std::string_view fileName = platform::soundFile(sound.sound).fileName;
    const QString path = root.filePath(
        "sounds/" + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    if (!artgen::writeWav(path, sound.synthesize())) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs no screen; the offscreen platform still provides fonts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  try {
    if (args.size() == 2 && !args[1].startsWith("--")) return writeAssets(args[1]) ? 0 : 1;
    if (args.size() == 3 && args[1] == "--contact-sheet") {
      return writePng(artgen::renderContactSheet(), args[2]) ? 0 : 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artgen: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr, "usage: artgen <out-dir>\n       artgen --contact-sheet <file.png>\n");
  return 2;
}
