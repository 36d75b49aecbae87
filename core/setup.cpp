#include "core/setup.h"

#include <cmath>

#include "core/flag_text.h"
#include "core/player_status.h"
#include "core/ship_picture.h"
#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {
namespace {

using numbers::numberText;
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
  for (int i = 1; i <= 20; ++i) world.Goods[i] = i <= 9 ? kGoodsNames[i - 1] : "";
  world.Hold[1] = "Medical supplies";
  world.ChartScale = 40;

  Form1.Spiel.setCaption("Game");
  Form1.Neu.setCaption("New");
  Form1.Hilfe.setCaption("Help");
  Form1.Info.setCaption("About");
  Form1.Frame1.setCaption("Speed");
  Form1.Command1.setCaption("Activate");
  Form1.Command2.setCaption("Deactivate");
  Form1.Check1.setCaption("Activate Speed automaticaly.");

  world.Speed = 100;
  Form1.Label1.setText(numberText(world.Speed));

  // Drawn before the reseed, so the star field is the same in every run.
  placeStars();
  world.PlanetCount = 100;
  Rnd.reseed(worldSeed_.value_or(platform.secondsSinceMidnight()));

  createPlanets();
  world.BaseCount = 10;
  world.ShipCount = 50;
  createShips();
  createStarbases();

  Form1.ChartOn = true;
  world.Energy = 1000;
  world.Damage = 0;
  status_.statusRefresh();
  world.ViewWidth = static_cast<float>(Form1.Picture1.width());
  world.ViewHeight = static_cast<float>(Form1.Picture1.height());
  for (int race = 0; race < rulebook::kRaceCount; ++race) {
    world.RaceState[race] = rulebook::kRaces[static_cast<std::size_t>(race)].startAttitude;
  }
  platform.playSound("start.wav", false);
  Form1.Label2[0].setText("Red alert");
  Form1.Label2[1].setText("Yellow alert");
  Form1.Label2[2].setText("Normal");
}

void Setup::readAutoActivate() {
  const rulebook::SettingsEntry& entry = rulebook::kAutoActivateSetting;
  Form1.Check1.setChecked(
      readsAsTrue(platform.readSetting(entry.application, entry.section, entry.key).value_or("")));
  world.AutoActivate = Form1.Check1.checked();
}

void Setup::placeStars() {
  for (int i = 1; i <= World::StarCount; ++i) {
    world.StarX[i][1] = toInt16(Rnd.next() * Form1.Picture1.width());
    world.StarY[i][1] = toInt16(Rnd.next() * Form1.Picture1.height());
  }
}

std::string Setup::randomGood() {
  return world.Goods[static_cast<int>(std::floor(Rnd.next() * 9)) + 1];
}

void Setup::createPlanets() {
  for (int i = 1; i <= world.PlanetCount; ++i) {
    Form1.Planet.load(i);
    world.PlanetX[i] = Rnd.next() * 1000000 - 500000;
    world.PlanetY[i] = Rnd.next() * 1000000 - 500000;
    for (int slot = 1; slot <= kStartingCargo; ++slot) world.PlanetCargo(slot, i) = randomGood();
  }
  world.PlanetX[1] = 5000;
  world.PlanetY[1] = 50;
  for (int t = 1; t <= 12; ++t) Form1.PTyp(t).setVisible(false);
  for (int i = 1; i <= world.PlanetCount; ++i) {
    platform::Image& planet = Form1.Planet(i);
    planet.setPicture(Form1.PTyp.picture(static_cast<int>(std::floor(Rnd.next() * 13))));
    planet.setVisible(false);
  }
  Form1.Planet(1).setPicture(Form1.PTyp.picture(0));
}

void Setup::createShips() {
  for (int i = world.ShipCount / 5; i <= 2 * world.ShipCount / 5; ++i) {
    world.ShipRace[i] = static_cast<int>(std::floor(5 * Rnd.next()));
  }
  for (int j = 1; j <= world.ShipCount; ++j) {
    platform::Image& ship = Form1.FSA.load(j);
    world.ShipX[j] = Rnd.next() * 100000 - 50000;
    world.ShipY[j] = Rnd.next() * 100000 - 50000;
    world.ShipSpeed[j] = 100;
    ship.setPicture(ShipPicture(Form1.ShipSets, world.ShipRace[j], 0));
    for (int slot = 1; slot <= kStartingCargo; ++slot) world.ShipCargo(slot, j) = randomGood();
    world.ShipEnergy[j] = 1000;
  }
}

void Setup::createStarbases() {
  world.BaseX[1] = 50;
  world.BaseY[1] = 100;
  for (int j = 2; j <= world.BaseCount; ++j) {
    Form1.RB.load(j);
    world.BaseX[j] = Rnd.next() * 1000000 - 500000;
    world.BaseY[j] = Rnd.next() * 1000000 - 500000;
  }
}

}  // namespace core
