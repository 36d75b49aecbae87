// A digest of one game: the world tables and what every window shows, folded into one number.
// Two builds that play the same input on the same seed and show the player the same thing give
// the same digest, so a reshaping of the code that changes nothing a player sees keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {
class TestGame;
}
namespace platform::sim {
class SimPlatform;
}

namespace soak {

// FNV-1a over the bytes of every value folded in, in the order they come.
class Digest {
 public:
  std::uint64_t value() const { return value_; }

  void add(std::string_view bytes);
  void add(double number);
  void add(std::int64_t number);
  void add(bool flag) { add(static_cast<std::int64_t>(flag)); }

 private:
  void addByte(std::uint8_t byte);
  std::uint64_t value_ = 14695981039346656037ULL;
};

// Folds the game's state after an event: the world, every control of every window (place,
// visibility, text, colours, pictures, list items, values, timers, the drawn points and
// lines), and what the platform recorded (the sounds asked for since soundsSeen, which it
// moves on, each by its file name alone; the messages, the clock, the active window).
void addGame(Digest& digest, const core::TestGame& game, const platform::sim::SimPlatform& sim,
             std::size_t& soundsSeen);

}  // namespace soak
