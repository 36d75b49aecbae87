// A headless player: plays whole games on the virtual clock with random input from a seed, and
// checks the world's invariants after every event. A lost game starts again from a new seed, so
// one run covers many games. On request it also folds the world and what every window shows
// after every event into one digest, so that a run can be compared with the same run on other
// code.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "tests/soak/world_digest.h"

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
  enum class Digesting { kOff, kAfterEveryEvent };

  explicit HeadlessPlayer(std::uint64_t seed, Digesting digesting = Digesting::kOff);
  ~HeadlessPlayer();
  HeadlessPlayer(const HeadlessPlayer&) = delete;
  HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

  // Plays until this much virtual time has passed over all games; throws InvariantBroken.
  void play(double virtualMs);
  const SoakStats& stats() const { return stats_; }
  // The digest of every event so far; it stays at its start value without digesting.
  std::uint64_t digest() const { return digest_.value(); }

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
  void fold();
  [[noreturn]] void broken(const std::string& what) const;

  std::uint64_t seed_;
  Digesting digesting_;
  Digest digest_;
  std::mt19937_64 random_;
  std::unique_ptr<Session> session_;
  SoakStats stats_;
  long step_ = 0;
};

}  // namespace soak
