// The game's limits and fixed keys that several parts of the program share: the bars' full
// scale, the phaser's power scale, the sizes of the tables, the explosion's frames, the
// heading's range and the settings entry.
#pragma once

namespace rulebook {

// Full scale of every energy and damage bar, and the damage beyond which a ship is destroyed.
inline constexpr int kFullScale = 2000;
// The phaser power scale: the power bar stands for 0..500, and so does the power of a shot.
inline constexpr int kPowerScale = 500;

// Entries 1..250 of the planet and ship tables, and of their cargo.
inline constexpr int kObjectCapacity = 250;
// Torpedo launches the tables record; later launches are counted only.
inline constexpr int kTorpedoRecords = 100;

// Frames of a ship's explosion, the player's own included.
inline constexpr int kExplosionFrames = 5;

// Headings 0..7; a turn past either end comes round to the other.
inline constexpr int kHeadings = 8;
constexpr int wrappedHeading(int heading) {
  if (heading > kHeadings - 1) return 0;
  if (heading < 0) return kHeadings - 1;
  return heading;
}

// Where the "Activate Speed automaticaly." choice is kept between games.
struct SettingsEntry {
  const char* application;
  const char* section;
  const char* key;
};
inline constexpr SettingsEntry kAutoActivateSetting{"Quorvane", "Settings", "AutoActivate"};

}  // namespace rulebook
