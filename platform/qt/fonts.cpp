#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <compare>
#include <map>
#include <string>
#include <utility>

namespace platform::qt {
namespace {

// The classic faces are bitmap fonts with a single small size (13 and 11 pixels high); at a
// size well above it they would stay small, so a scalable face takes over there.
constexpr double kLargestBitmapPoints = 10;

const QString kScalableSans = QStringLiteral("DejaVu Sans");

// The family a font file brings, or an empty string when it cannot be loaded.
QString loadFamily(const char* path) {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.front();
}

struct Families {
  QString sansSerif;
  QString smallFonts;
  QString symbol;
  // An outline face with about the widths of the classic sans serif.
  QString outlineSans;
};

const Families& families() {
  static const Families loaded{
      loadFamily("/usr/share/wine/fonts/ms_sans_serif.ttf"),
      loadFamily("/usr/share/wine/fonts/small_fonts.ttf"),
      loadFamily("/usr/share/fonts/truetype/freefont/FreeSerif.ttf"),
      loadFamily("/usr/share/fonts/truetype/freefont/FreeSans.ttf"),
  };
  return loaded;
}

QStringList familiesFor(const Font& font, bool sharpScreen) {
  const Families& loaded = families();
  const bool bitmapSize = font.points <= kLargestBitmapPoints && !sharpScreen;
  QStringList list;
  switch (font.face) {
    case FontFace::kSansSerif:
      if (bitmapSize && !loaded.sansSerif.isEmpty()) list << loaded.sansSerif;
      if (sharpScreen && !loaded.outlineSans.isEmpty()) list << loaded.outlineSans;
      break;
    case FontFace::kSmallFonts:
      if (bitmapSize && !loaded.smallFonts.isEmpty()) list << loaded.smallFonts;
      if (sharpScreen && !loaded.outlineSans.isEmpty()) list << loaded.outlineSans;
      break;
    case FontFace::kSymbol:
      if (!loaded.symbol.isEmpty()) list << loaded.symbol;
      list << QStringLiteral("Symbola");
      break;
  }
  list << kScalableSans;
  return list;
}

// What tells the built fonts apart.
struct FontKey {
  FontFace face;
  double points;
  bool bold;
  bool sharpScreen;
  auto operator<=>(const FontKey&) const = default;
};

FontKey fontKey(const Font& font, qreal devicePixelRatio) {
  return {font.face, font.points, font.bold, devicePixelRatio > 1};
}

// A font as built, with the height of a line in it.
struct BuiltFont {
  QFont font;
  int lineHeight;
};

const BuiltFont& builtFont(const Font& font, qreal devicePixelRatio) {
  // A few fonts serve the whole game; each is built once, as labels are measured and painted
  // many times a second.
  static std::map<FontKey, BuiltFont> built;
  const FontKey key = fontKey(font, devicePixelRatio);
  auto found = built.find(key);
  if (found == built.end()) {
    QFont result;
    result.setFamilies(familiesFor(font, key.sharpScreen));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    found = built.emplace(key, BuiltFont{result, QFontMetrics(result).height()}).first;
  }
  return found->second;
}

}  // namespace

QFont toQFont(const Font& font, qreal devicePixelRatio) {
  return builtFont(font, devicePixelRatio).font;
}

int lineHeight(const Font& font, qreal devicePixelRatio) {
  return builtFont(font, devicePixelRatio).lineHeight;
}

int textWidth(const Font& font, qreal devicePixelRatio, std::string_view text) {
  // The memory stays bounded all the same.
  constexpr std::size_t kRememberedTexts = 4096;
  static std::map<std::pair<FontKey, std::string>, int> widths;
  auto key = std::make_pair(fontKey(font, devicePixelRatio), std::string(text));
  auto found = widths.find(key);
  if (found != widths.end()) return found->second;
  if (widths.size() >= kRememberedTexts) widths.clear();
  const QFontMetrics metrics(toQFont(font, devicePixelRatio));
  const int width = metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  widths.emplace(std::move(key), width);
  return width;
}

qreal screenPixelRatio() {
  return qApp != nullptr ? qApp->devicePixelRatio() : 1;
}

}  // namespace platform::qt
