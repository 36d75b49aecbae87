// The game's state: the tables of stars, planets, starbases and other ships, the goods and
// cargo tables, and the state of the player's ship. Tables indexed by an object number use
// entries 1 to the count of that kind of object; entry 0 is never used.
//
// The world is made of named parts, so that each rule is handed only the parts it reads and
// writes; the world is all of them at once and keeps every table under its own name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cargo/goods_table.h"
#include "rulebook/limits.h"
#include "rulebook/races.h"

namespace core {

// A table with entries 0..N.
template <typename T, int N>
using Table = std::array<T, N + 1>;
// A table of planets or ships.
template <typename T>
using ObjectTable = Table<T, rulebook::kObjectCapacity>;

using rulebook::Attitude;
using enum rulebook::Race;

// The player's ship as the Sensors window knows it.
inline constexpr std::int16_t SensorOwnShip = -32201;

// The player's ship: where it is in the world, where it heads, how fast, and its energy and
// damage. The helm alone changes the speed, the player's status alone the energy and damage.
struct PlayerShip {
  double PlayerX = 0;
  double PlayerY = 0;
  std::int16_t Heading = 0;
  std::int16_t Speed = 0;
  double Energy = 0;
  double Damage = 0;
};

// The background stars of the view.
struct StarField {
  static constexpr int StarCount = 50;
  // View positions of the stars: column 1 the current one, column 2 the one before the last
  // shift.
  Table<std::array<std::int16_t, 3>, 50> StarX{};
  Table<std::array<std::int16_t, 3>, 50> StarY{};
  // Wrap bounds of the star field.
  float ViewWidth = 0;
  float ViewHeight = 0;
};

struct Planets {
  std::int16_t PlanetCount = 0;
  ObjectTable<double> PlanetX{};
  ObjectTable<double> PlanetY{};
  // The planet is in view at this refresh, and was at the one before.
  ObjectTable<bool> PlanetVisible{};
  ObjectTable<bool> PlanetWasVisible{};
};

struct Starbases {
  std::int16_t BaseCount = 0;
  Table<double, 50> BaseX{};
  Table<double, 50> BaseY{};
};

// The other ships, one entry of each table per ship, and the attitude of each race to the
// player.
struct OtherShips {
  int ShipCount = 0;
  ObjectTable<double> ShipX{};
  ObjectTable<double> ShipY{};
  // Where the ship was last plotted on the star chart.
  ObjectTable<double> ShipPrevX{};
  ObjectTable<double> ShipPrevY{};
  ObjectTable<int> ShipRace{};
  ObjectTable<std::int16_t> ShipHeading{};
  // Distance the ship moves per ship step.
  ObjectTable<std::int16_t> ShipSpeed{};
  ObjectTable<std::int16_t> ShipEnergy{};
  ObjectTable<std::int16_t> ShipDamage{};
  // Aim offset of the ship's next shot; the ship is aimed while ShipAimX is not 0.
  ObjectTable<std::int16_t> ShipAimX{};
  ObjectTable<std::int16_t> ShipAimY{};
  // The ship has a fire timer.
  ObjectTable<bool> ShipFiring{};
  // The sprite is to be shown at this refresh, and the visibility last applied.
  ObjectTable<bool> ShipVisible{};
  ObjectTable<bool> ShipWasVisible{};
  ObjectTable<bool> ShipDestroyed{};
  // The ship's explosion has finished.
  ObjectTable<bool> ShipGone{};
  ObjectTable<int> ExplFrame{};
  // Attitude of each race to the player, by race code.
  Table<Attitude, 20> RaceState{};
};

struct Torpedoes {
  // The player's world position at each torpedo launch.
  Table<std::int16_t, rulebook::kTorpedoRecords> TorpedoX{};
  Table<std::int16_t, rulebook::kTorpedoRecords> TorpedoY{};
  int TorpedoCount = 0;
};

// The names of the goods, the player's hold, and the cargo of every planet and ship.
struct GoodsAndCargo {
  Table<std::string, 20> Goods{};
  cargo::GoodsTable Hold;
  cargo::CargoTable PlanetCargo;
  cargo::CargoTable ShipCargo;
};

struct World : PlayerShip, StarField, Planets, Starbases, OtherShips, Torpedoes, GoodsAndCargo {
  // Divisor from world units to star chart units.
  std::int16_t ChartScale = 0;
  // Speed slider changes take effect at once.
  bool AutoActivate = false;
  // What the Sensors window follows: a ship number, SensorOwnShip, or 0 for nothing.
  std::int16_t SensorTarget = 0;
  // The animation of a phaser hit is running.
  bool HitAnimActive = false;
};

}  // namespace core
