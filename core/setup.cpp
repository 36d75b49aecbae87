/*
 * Builds the starting world and loads the sprites that show it. The goods table is filled before
 * the cargo draws that read it, and the counts of planets, starbases and ships are set before the
 * loops that run up to them. Planets, ships and starbases take their values from one random
 * sequence after the reseed, so adding, removing or moving a draw changes what the later ones
 * produce, even with the same seed.
 */
#include "core/setup.h"

#include <cmath>

#include "core/flag_text.h"
#include "core/helm.h"
#include "core/player_status.h"
#include "core/ship_picture.h"
#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {
namespace {

using numbers::toInt16;

constexpr const char* kGoodsNames[] = {
    "Medical supplies", "Trilithium", "Scientific equipment",   "Corbonite",
    "Romulan ale",      "Gagh",       "Body of a dead Klingon", "Biomass",
    "Artefacts"};
// Cargo slots that setup fills on every planet and ship.
constexpr int kStartingCargo = 20;

}  // namespace

void Setup::run() {
  readAutoActivate();
  // Goods counts from 1 and the name array from 0: Goods[9] takes kGoodsNames[8], "Artefacts", and
  // entries 10 to 20 become empty.
  for (int i = 1; i <= 20; ++i) world_.goods.Goods[i] = i <= 9 ? kGoodsNames[i - 1] : "";
  world_.goods.Hold[1] = "Medical supplies";
  world_.ChartScale = 40;

  helm_.setSpeed(100);

  // Drawn before the reseed, so the star field is the same in every run.
  placeStars();
  world_.planets.PlanetCount = 100;
  // A given world seed repeats the same world; without one, the time of day varies it.
  Rnd_.reseed(worldSeed_.value_or(platform_.secondsSinceMidnight()));

  createPlanets();
  world_.bases.BaseCount = 10;
  world_.ships.ShipCount = 50;
  createShips();
  createStarbases();

  parts_.panels.ChartOn = true;
  status_.startFresh(1000, 0);
  // The star shifts wrap around at these sizes.
  world_.stars.ViewWidth = static_cast<float>(parts_.view.width());
  world_.stars.ViewHeight = static_cast<float>(parts_.view.height());
  for (int race = 0; race < rulebook::kRaceCount; ++race) {
    world_.ships.RaceState[race] = rulebook::kRaces[static_cast<std::size_t>(race)].startAttitude;
  }
  platform_.playSound(platform::Sound::kStart, false);
}

void Setup::readAutoActivate() {
  const rulebook::SettingsEntry& entry = rulebook::kAutoActivateSetting;
  parts_.autoActivateBox.setChecked(
      readsAsTrue(platform_.readSetting(entry.application, entry.section, entry.key).value_or("")));
  world_.AutoActivate = parts_.autoActivateBox.checked();
}

void Setup::placeStars() {
  for (int i = 1; i <= StarField::StarCount; ++i) {
    // Index 1 holds a star's current position; index 2, the previous one, is written when the
    // stars shift.
    world_.stars.StarX[i][1] = toInt16(Rnd_.next() * parts_.view.width());
    world_.stars.StarY[i][1] = toInt16(Rnd_.next() * parts_.view.height());
  }
}

std::string Setup::randomGood() {
  // Draws one of the nine named goods, never an empty entry: a draw of 0.5 gives floor(4.5) + 1 =
  // 5, "Romulan ale".
  return world_.goods.Goods[static_cast<int>(std::floor(Rnd_.next() * 9)) + 1];
}

void Setup::createPlanets() {
  for (int i = 1; i <= world_.planets.PlanetCount; ++i) {
    parts_.planetSprites.load(i);
    // Spreads planets over -500000 to 500000 on each axis; a draw of 0.75 gives 250000.
    world_.planets.PlanetX[i] = Rnd_.next() * 1000000 - 500000;
    world_.planets.PlanetY[i] = Rnd_.next() * 1000000 - 500000;
    for (int slot = 1; slot <= kStartingCargo; ++slot) {
      world_.goods.PlanetCargo(slot, i) = randomGood();
    }
  }
  // Planet 1 is moved to a fixed place after the loop, so its draws are still used up and the
  // other planets are unaffected.
  world_.planets.PlanetX[1] = 5000;
  world_.planets.PlanetY[1] = 50;
  for (int t = 1; t <= 12; ++t) parts_.planetPictures(t).setVisible(false);
  for (int i = 1; i <= world_.planets.PlanetCount; ++i) {
    platform::Image& planet = parts_.planetSprites(i);
    planet.setPicture(
        parts_.planetPictures.picture(static_cast<int>(std::floor(Rnd_.next() * 13))));
    planet.setVisible(false);
  }
  parts_.planetSprites(1).setPicture(parts_.planetPictures.picture(0));
}

void Setup::createShips() {
  // With 50 ships this covers ships 10 to 20, both included, which get a random race 0 to 4; the
  // others keep the race code they already have.
  for (int i = world_.ships.ShipCount / 5; i <= 2 * world_.ships.ShipCount / 5; ++i) {
    world_.ships.ShipRace[i] = static_cast<int>(std::floor(5 * Rnd_.next()));
  }
  for (int j = 1; j <= world_.ships.ShipCount; ++j) {
    platform::Image& ship = parts_.shipSprites.load(j);
    world_.ships.ShipX[j] = Rnd_.next() * 100000 - 50000;
    world_.ships.ShipY[j] = Rnd_.next() * 100000 - 50000;
    world_.ships.ShipSpeed[j] = 100;
    // Needs the race codes from the loop above, since they select the picture set.
    ship.setPicture(ShipPicture(parts_.shipPictureSets, world_.ships.ShipRace[j], 0));
    for (int slot = 1; slot <= kStartingCargo; ++slot) {
      world_.goods.ShipCargo(slot, j) = randomGood();
    }
    world_.ships.ShipEnergy[j] = 1000;
  }
}

void Setup::createStarbases() {
  // Starbase 1 has a fixed position, so loading and random placing begin at 2.
  world_.bases.BaseX[1] = 50;
  world_.bases.BaseY[1] = 100;
  for (int j = 2; j <= world_.bases.BaseCount; ++j) {
    parts_.starbaseSprites.load(j);
    world_.bases.BaseX[j] = Rnd_.next() * 1000000 - 500000;
    world_.bases.BaseY[j] = Rnd_.next() * 1000000 - 500000;
  }
}

}  // namespace core
