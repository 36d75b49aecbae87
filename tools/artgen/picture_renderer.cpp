/*
 * Resolves a catalogue key to one of the art modules and has it paint at the requested pixel size.
 * Keys are tried first as a race's picture set plus a heading, then as the numbered names, then as
 * fixed words. A key that matches nothing throws, and so does a drawing that comes back in another
 * size than was asked for.
 */
#include "tools/artgen/picture_renderer.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "rulebook/races.h"
#include "tools/artgen/effect_art.h"
#include "tools/artgen/icon_art.h"
#include "tools/artgen/planet_art.h"
#include "tools/artgen/ship_art.h"
#include "tools/artgen/starbase_art.h"
#include "tools/artgen/startup_art.h"

namespace artgen {
namespace {

// The number after `prefix` when `key` is exactly the prefix followed by decimal digits.
std::optional<int> numberAfter(std::string_view key, std::string_view prefix) {
  // Equal length is refused too, so a bare prefix gives no number instead of 0.
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
  int number = 0;
  for (char c : key.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

QImage draw(std::string_view key, QSize size) {
  for (const rulebook::RaceRow& race : rulebook::kRaces) {
    const std::string_view set = race.pictureSet;
    // A number of kShipHeadings or more does not end the search; the key goes on to the next race
    // and then to the names below.
    if (const auto heading = numberAfter(key, set); heading && *heading < kShipHeadings) {
      return renderShip(shipDrawingFor(set), *heading, size);
    }
  }
  if (const auto type = numberAfter(key, "PTyp")) return renderPlanet(*type, size);
  // Explosion and Expl cannot be confused in either order: for "Explosion3" the shorter prefix
  // leaves "osion3", which fails at its first letter.
  if (const auto frame = numberAfter(key, "Explosion")) return renderPhaserHit(*frame, size);
  if (const auto frame = numberAfter(key, "Expl")) return renderExplosion(*frame, size);
  if (const auto frame = numberAfter(key, "Torp")) return renderTorpedo(*frame, size);
  if (key == "RB") return renderStarbase(size);
  if (key == "icon") return renderIcon(size);
  if (key == "startup") return renderStartup(size);
  throw std::invalid_argument("no drawing for picture " + std::string(key));
}

}  // namespace

QImage renderPicture(const assets::PictureEntry& entry, int scale) {
  const QSize size(scale * entry.widthTwips / assets::kTwipsPerPixel,
                   scale * entry.heightTwips / assets::kTwipsPerPixel);
  QImage image = draw(entry.key, size);
  if (image.size() != size) {
    throw std::logic_error("picture " + std::string(entry.key) + " drawn at the wrong size");
  }
  return image;
}

}  // namespace artgen
