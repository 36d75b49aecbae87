/*
 * Arranges the catalogue's pictures in rows on a black sheet of fixed width. A first pass renders
 * each picture and gives its tile a place, which also settles how tall the sheet must be. Only
 * then can the sheet be made, and a second pass draws label and pictures at the stored places.
 */
#include "tools/artgen/contact_sheet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "assets/picture_catalog.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/picture_renderer.h"

namespace artgen {
namespace {

constexpr int kMagnification = 4;
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kSheetWidth = 2700;

struct Tile {
  QString key;
  QImage picture;
  QPoint origin;
};

// Width of a tile: the picture at 1x, a gap, then the picture at 4x.
QSize tileSize(const QImage& picture) {
  return {picture.width() * (1 + kMagnification) + kGap,
          picture.height() * kMagnification + kLabelHeight};
}

}  // namespace

QImage renderContactSheet() {
  std::vector<Tile> tiles;
  QPoint cursor(kGap, kGap);
  int rowHeight = 0;
  for (const assets::PictureEntry& entry : assets::pictureCatalog()) {
    Tile tile{QString::fromUtf8(entry.key.data(), static_cast<qsizetype>(entry.key.size())),
              renderPicture(entry),
              {}};
    const QSize size = tileSize(tile.picture);
    // A picture 100 wide makes a tile of 100 * 5 + 12 = 512, and tiles start 536 apart: the fifth,
    // at 2156, ends at 2668 and fits, the sixth wraps. A tile too wide for any row stays at the
    // left margin, where wrapping would gain nothing.
    if (cursor.x() + size.width() > kSheetWidth - kGap && cursor.x() > kGap) {
      cursor = QPoint(kGap, cursor.y() + rowHeight + kGap);
      rowHeight = 0;
    }
    tile.origin = cursor;
    cursor.rx() += size.width() + 2 * kGap;
    rowHeight = std::max(rowHeight, size.height());
    tiles.push_back(std::move(tile));
  }

  // The cursor still stands at the top of the last row, so that row's height is added here.
  QImage sheet(kSheetWidth, cursor.y() + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter painter(&sheet);
  painter.setFont(dejaVuSans(13, false));
  painter.setPen(Qt::white);
  for (const Tile& tile : tiles) {
    painter.drawText(QRect(tile.origin, QSize(400, kLabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                     tile.key);
    const QPoint top = tile.origin + QPoint(0, kLabelHeight);
    painter.drawImage(top, tile.picture);
    // Nearest-neighbour magnification shows every pixel as it really is.
    painter.drawImage(top + QPoint(tile.picture.width() + kGap, 0),
                      tile.picture.scaled(tile.picture.size() * kMagnification,
                                          Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  painter.end();
  return sheet;
}

}  // namespace artgen
