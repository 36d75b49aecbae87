// The five races of the game, one row each: what every part of the program knows of a race
// (its names, its ship pictures, how its ships recover and fire, its colour on the star chart)
// is read from here. A race code indexes the table; a code outside it is no race at all.
#pragma once

#include <array>
#include <string_view>

#include "platform/color.h"

namespace rulebook {

// Race codes; they index the table and the races' attitudes.
enum Race { kFerengi = 0, kCardassians = 1, kKlingons = 2, kRomulans = 3, kFederation = 4 };

// A race's attitude to the player. It only ever rises: a hit provokes a race, an explosion of
// one of its ships puts it at war.
enum class Attitude { kNeutral = 0, kProvoked = 1, kAtWar = 2 };

struct RaceRow {
  // The Sensors window's texts for a ship of the race; empty for the Federation.
  std::string_view shipClass;
  std::string_view name;
  // The picture set: "<set>0".."<set>7", one per heading (heading h points h x 45 degrees
  // clockwise from straight up).
  std::string_view pictureSet;
  // Energy gained and damage repaired per ship step.
  int energyRecovery;
  int damageRepair;
  // The fire timer's interval once a ship of the race opens fire in the ship step; 0 keeps
  // the timer template's.
  int fireIntervalMs;
  platform::Color chartColor;
  Attitude startAttitude;
};

inline constexpr int kRaceCount = 5;

inline constexpr std::array<RaceRow, kRaceCount> kRaces = {{
    {"Marauder", "Ferengi", "FS", 2, 1, 500, platform::colors::kRed, Attitude::kNeutral},
    {"Galor class", "Cardassians", "Cardi", 2, 3, 350, platform::colors::kRed, Attitude::kNeutral},
    {"Bird of Pray", "Klingons", "kling", 3, 1, 200, platform::colors::kRed, Attitude::kNeutral},
    {"Warbird", "Romulans", "Romu", 5, 4, 200, platform::colors::kRed, Attitude::kAtWar},
    {"", "", "EP", 4, 3, 0, platform::colors::kWhite, Attitude::kNeutral},
}};

// The row of a race code, or nullptr for a code outside the table.
constexpr const RaceRow* raceRow(int code) {
  return code >= 0 && code < kRaceCount ? &kRaces[static_cast<std::size_t>(code)] : nullptr;
}

}  // namespace rulebook
