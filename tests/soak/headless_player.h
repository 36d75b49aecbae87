// A headless player: plays whole games on the virtual clock with random input from a seed, and
// checks the world's invariants after every event. A lost game starts again from a new seed, so
// one run covers many games.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace soak {

struct SoakStats {
  int games = 0;
  long events = 0;
  long transfers = 0;
  double virtualMs = 0;
};

// An invariant that did not hold; the message names the seed, the game and the step.
struct InvariantBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessPlayer {
 public:
  explicit HeadlessPlayer(std::uint64_t seed);
  ~HeadlessPlayer();
  HeadlessPlayer(const HeadlessPlayer&) = delete;
  HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

  // Plays until this much virtual time has passed over all games; throws InvariantBroken.
  void play(double virtualMs);
  const SoakStats& stats() const { return stats_; }

 private:
  struct Session;

  void newGame();
  // One random action of the player, then some time passing.
  void act();
  void pressKeys();
  void clickSomething();
  void useThePanels();
  void flyFar();
  void useTheDialogs();
  void check();
  [[noreturn]] void broken(const std::string& what) const;

  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::unique_ptr<Session> session_;
  SoakStats stats_;
  long step_ = 0;
};

}  // namespace soak
