/*
 * Loads two DejaVu Sans faces from a fixed system folder and builds fonts on the family names Qt
 * reports for them.
 */
#include "tools/artgen/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace artgen {
namespace {

QString familyFromFile(const QString& fileName) {
  const QString path = "/usr/share/fonts/truetype/dejavu/" + fileName;
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) throw std::runtime_error("cannot load font " + path.toStdString());
  return QFontDatabase::applicationFontFamilies(id).value(0);
}

}  // namespace

QFont dejaVuSans(int pixelSize, bool bold) {
  // Each file is registered once, on the first call, which needs both whichever weight is asked
  // for.
  static const QString regular = familyFromFile("DejaVuSans.ttf");
  static const QString heavy = familyFromFile("DejaVuSans-Bold.ttf");
  QFont font(bold ? heavy : regular);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace artgen
