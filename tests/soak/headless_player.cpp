/*
 * Plays random steps against a simulated platform until a budget of virtual time is spent. play()
 * makes a Session when there is none, then act() draws one kind of input and lets time run,
 * check() compares the world with its rules and with what the Session remembers, and fold() feeds
 * the digest if asked. A lost game arrives as a ProgramEnded exception, which drops the Session;
 * the generator, totals, digest and step number live on in the player. Input and world seeds come
 * from that one generator, so an added, removed or reordered draw changes the rest of the run.
 */
#include "tests/soak/headless_player.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "platform/input.h"
#include "platform/keys.h"
#include "platform/sim/sim_platform.h"
#include "rulebook/limits.h"
#include "tests/test_game.h"

namespace soak {
namespace {

namespace keys = platform::keys;

constexpr const char* kGameOverText = "You have destroyed the Enterprise!";
// The most of each kind a game can hold at once.
constexpr int kMostFireTimers = 50;
constexpr int kMostTorpedoSprites = rulebook::kTorpedoRecords;
// How many different worlds the player's games come from.
constexpr std::uint64_t kWorldSeeds = 1000000;

bool finite(double value) {
  return std::isfinite(value);
}

}  // namespace

// One game: its platform, the game on it, and what the checks remember between events.
// How many of each good all cargo tables hold together: the hold, every planet and every ship.
std::map<std::string, int> goodsCount(const core::World& world) {
  // Keyed by the good's name, with no entry for a good that is nowhere, so two maps are equal
  // exactly when names and totals agree. Beaming a good down leaves the map as it was: 2 in the
  // hold and 1 on a planet count 3, and so do 1 and 2.
  std::map<std::string, int> count;
  for (int slot = 1; slot <= 50; ++slot) {
    if (!world.Hold[slot].empty()) ++count[world.Hold[slot]];
    for (int object = 0; object <= rulebook::kObjectCapacity; ++object) {
      if (const std::string& item = world.PlanetCargo(slot, object); !item.empty()) ++count[item];
      if (const std::string& item = world.ShipCargo(slot, object); !item.empty()) ++count[item];
    }
  }
  return count;
}

// What lasts for one game. The order of the members matters: the game is built on sim, so sim
// comes first and is destroyed last, and the two references point into game. The other fields
// start at zero or empty, so nothing remembered from a lost game is held against the next.
struct HeadlessPlayer::Session {
  explicit Session(double worldSeed) : game(sim, worldSeed) {}

  platform::sim::SimPlatform sim;
  core::TestGame game;
  core::World& world = game.world;
  screens::MainWindow& mainWindow = game.mainWindow;
  core::Table<core::Attitude, 20> raceStates{};
  core::ObjectTable<bool> destroyed{};
  std::size_t messagesSeen = 0;
  // Counted once, after Main(), and not updated later: check() compares with the start of the
  // game, not with the last step.
  std::map<std::string, int> goods;
  std::size_t soundsDigested = 0;
};

HeadlessPlayer::HeadlessPlayer(std::uint64_t seed, Digesting digesting)
    : seed_(seed), digesting_(digesting), random_(seed) {}

// Defined here, where Session is complete; the unique_ptr in the header cannot delete an
// incomplete type.
HeadlessPlayer::~HeadlessPlayer() = default;

void HeadlessPlayer::play(double virtualMs) {
  // The budget adds to the time already played, so a second call carries on with the same game.
  // The limit is tested between events, so the last one may run past it.
  const double until = stats_.virtualMs + virtualMs;
  while (stats_.virtualMs < until) {
    if (!session_) newGame();
    const double before = session_->sim.nowMs();
    try {
      act();
      check();
      fold();
    } catch (const platform::sim::ProgramEnded&) {
      // The only way a game may end here: the game-over sequence, with its one message.
      const auto& messages = session_->sim.messages();
      // An exception out of act() skips check(), so the messages are judged here. The count is
      // tested first: it is 0 for an empty list, and back() is then not called.
      int gameOvers = 0;
      for (const auto& message : messages) gameOvers += message.text == kGameOverText ? 1 : 0;
      if (gameOvers != 1 || messages.back().text != kGameOverText) {
        broken("the game ended without exactly one closing message");
      }
      session_.reset();
      // fold() was skipped as well; the closing text takes its place and marks in the digest where
      // a game ended.
      if (digesting_ == Digesting::kAfterEveryEvent) digest_.add(std::string_view(kGameOverText));
    }
    if (session_) stats_.virtualMs += session_->sim.nowMs() - before;
    ++stats_.events;
    ++step_;
  }
}

void HeadlessPlayer::newGame() {
  // Worlds from seeds the player's own draws give, so that a run depends on its seed alone.
  session_ = std::make_unique<Session>(static_cast<double>(random_() % kWorldSeeds));
  session_->sim.midnightOffsetSeconds = static_cast<double>(random_() % 8640000) / 100;
  session_->sim.soundSeconds[platform::Sound::kPause] = 1.5;
  session_->game.Main();
  session_->goods = goodsCount(session_->world);
  ++stats_.games;
  // Tests the fresh world and stores its attitudes and destroyed flags as the first ones to
  // compare with.
  check();
  fold();
}

void HeadlessPlayer::act() {
  Session& s = *session_;
  // Draws 0 to 2 press keys, 3 to 7 have one action each, and 8 does nothing but let time pass
  // below.
  switch (random_() % 9) {
    case 0:
    case 1:
    case 2:
      pressKeys();
      break;
    case 3:
      clickSomething();
      break;
    case 4:
      useThePanels();
      break;
    case 5:
      flyFar();
      break;
    case 7:
      useTheDialogs();
      break;
    case 6:
      // A release on the power bar anywhere, beyond both ends too.
      s.mainWindow.powerFrame.onMouseUp(1, 0, static_cast<double>(random_() % 9000) - 2000, 0);
      break;
    default:
      break;
  }
  s.sim.runFor(static_cast<double>(random_() % 600));
}

void HeadlessPlayer::pressKeys() {
  static constexpr std::array kCodes = {
      keys::kLeft, keys::kUp,      keys::kRight, keys::kDown, keys::kPadPlus, keys::kPadMinus,
      keys::kF1,   keys::kControl, keys::kShift, keys::kAlt,  9 /* Tab */,    65 /* A */};
  Session& s = *session_;
  const int code = kCodes[random_() % kCodes.size()];
  const int shift = static_cast<int>(random_() % 8);
  // Held keys repeat as key-downs and end in one key-up, with a modifier state of its own.
  const int repeats = 1 + static_cast<int>(random_() % 4 == 0 ? random_() % 20 : 0);
  // Three times in four this is a single key-down; otherwise 1 to 20 of them, up to 39 ms apart.
  for (int k = 0; k < repeats; ++k) {
    platform::deliverKeyDown(s.mainWindow, code, shift);
    s.sim.runFor(static_cast<double>(random_() % 40));
  }
  platform::deliverKeyUp(s.mainWindow, code, static_cast<int>(random_() % 8));
}

void HeadlessPlayer::clickSomething() {
  Session& s = *session_;
  platform::DrawingArea& view = s.mainWindow.view;
  const double x = static_cast<double>(random_() % 5670);
  const double y = static_cast<double>(random_() % 5580);
  platform::Control* target = platform::clickTargetAt(view, x, y);
  if (target == nullptr) {
    platform::deliverClick(view);
    return;
  }
  platform::deliverClick(*target);
  // One hit in three becomes a double-click. The parent is asked for after the first click has
  // run, so a target without one by then gets no second click.
  if (random_() % 3 == 0 && target->parent() != nullptr) platform::deliverDoubleClick(*target);
}

void HeadlessPlayer::useThePanels() {
  Session& s = *session_;
  screens::MainWindow& f = s.mainWindow;
  switch (random_() % 11) {
    case 0:
      f.shieldsToggle.click();
      break;
    case 1:
      f.optionsToggle.click();
      break;
    case 2:
      platform::deliverClick(f.alertButtons[random_() % 3]);
      break;
    case 3:
      f.impulseSlider.setFocus();
      f.impulseSlider.setValue(static_cast<int>(random_() % 11));
      break;
    case 4:
      f.warpSlider.setFocus();
      f.warpSlider.setValue(static_cast<int>(random_() % 11));
      break;
    case 5:
      f.activateButton.click();
      break;
    case 6:
      f.autoActivateBox.click();
      break;
    case 7:
      f.chartZoom.setValue(20 + static_cast<int>(random_() % 281));
      break;
    case 8:
      // Pause, its box dismissed at once.
      f.pauseButton.click();
      break;
    case 9:
      f.aboutCommand.onClick();
      s.sim.runFor(static_cast<double>(random_() % 2000));
      s.game.startupScreen.okButton.click();
      break;
    default:
      f.deactivateButton.click();
      break;
  }
}

void HeadlessPlayer::useTheDialogs() {
  Session& s = *session_;
  core::World& w = s.world;
  // Open one by a double-click on a planet or a ship in view, or on one far off.
  if (random_() % 3 == 0) {
    if (random_() % 2 == 0) {
      platform::deliverDoubleClick(
          s.mainWindow.planetSprites(1 + static_cast<int>(random_() % 100)));
    } else {
      platform::deliverDoubleClick(s.mainWindow.shipSprites(1 + static_cast<int>(random_() % 50)));
    }
    return;
  }
  // Selects an entry or none: with 3 items the draw is 0 to 3, less 1 gives -1 to 2, and -1
  // selects nothing. An empty list gets -1 without a draw.
  const auto pick = [this](platform::ListBox& list) {
    const int count = static_cast<int>(list.items().size());
    list.setSelectedIndex(count == 0 ? -1 : static_cast<int>(random_() % (count + 1)) - 1);
  };
  // A copy, since the actions below change the hold itself. A step counts as one transfer if the
  // hold differs at the end, however many goods moved.
  const std::vector<std::string> before = w.Hold.items();
  cargo::PlanetDialog& planet = s.game.planetDialog;
  cargo::TradeDialog& trade = s.game.tradeDialog;
  switch (random_() % 5) {
    case 0:
      if (!planet.loaded()) return;
      pick(planet.holdList);
      pick(planet.planetCargoList);
      platform::deliverClick(random_() % 2 == 0 ? planet.beamDownArrow : planet.beamUpArrow);
      break;
    // Trade, sell and buy come up equally often: a third for the first, then half of the other two
    // thirds for each of the others.
    case 1:
      if (!trade.loaded()) return;
      pick(trade.holdList);
      pick(trade.shipCargoList);
      (random_() % 3 == 0   ? trade.tradeButton
       : random_() % 2 == 0 ? trade.sellButton
                            : trade.buyButton)
          .click();
      break;
    case 2:
      if (planet.loaded()) platform::deliverClose(planet);
      break;
    case 3:
      if (trade.loaded()) platform::deliverClose(trade);
      break;
    default:
      // An item named in a list that no longer holds it, or no item at all.
      if (planet.loaded()) {
        const int slot = 1 + static_cast<int>(random_() % 50);
        s.game.transfers.BeamDown(w.Hold[slot]);
        s.game.transfers.BeamUp(w.PlanetCargo(slot, 1));
      }
      break;
  }
  if (w.Hold.items() != before) ++stats_.transfers;
}

void HeadlessPlayer::flyFar() {
  Session& s = *session_;
  const int turns = static_cast<int>(random_() % 8);
  for (int k = 0; k < turns; ++k) platform::deliverKeyDown(s.mainWindow, keys::kRight, 0);
  const std::array speedKeys = {keys::kF1, keys::kPadPlus, keys::kPadMinus};
  platform::deliverKeyDown(s.mainWindow, speedKeys[random_() % speedKeys.size()], 0);
  const int thrusts = static_cast<int>(random_() % 60);
  for (int k = 0; k < thrusts; ++k) {
    platform::deliverKeyDown(s.mainWindow, random_() % 4 == 0 ? keys::kDown : keys::kUp, 0);
    s.sim.runFor(static_cast<double>(random_() % 80));
  }
}

// Throws at the first rule that fails. It also stores flags, attitudes and the message position
// for the next call, so the rules about change compare one event with the one before.
void HeadlessPlayer::check() {
  Session& s = *session_;
  core::World& w = s.world;
  screens::MainWindow& f = s.mainWindow;
  for (int i = 1; i <= w.ShipCount; ++i) {
    if (w.ShipFiring[i] != f.fireTimers.exists(i)) broken("ShipFiring differs from its timer");
    if (w.ShipHeading[i] < 0 || w.ShipHeading[i] > 7) broken("a ship's heading left 0..7");
    // Tested before the new flag is stored; the other order would compare the flag with itself.
    if (s.destroyed[i] && !w.ShipDestroyed[i]) broken("a destroyed ship came back");
    s.destroyed[i] = w.ShipDestroyed[i];
    if (!finite(w.ShipX[i]) || !finite(w.ShipY[i])) broken("a ship's position is not finite");
  }
  if (w.HitAnimActive != f.hitSprites.exists(1)) broken("HitAnimActive differs from its sprite");
  if (w.Heading < 0 || w.Heading > 7) broken("the player's heading left 0..7");
  for (int race = 0; race <= 4; ++race) {
    if (w.RaceState[race] < s.raceStates[race]) broken("a race's attitude went down");
    s.raceStates[race] = w.RaceState[race];
  }
  if (!finite(w.PlayerX) || !finite(w.PlayerY) || !finite(w.Energy) || !finite(w.Damage)) {
    broken("the player's position, energy or damage is not finite");
  }
  // With 12 timers created and 9 destroyed, exactly 3 must be loaded in the two arrays. One
  // dropped from them without being counted as destroyed upsets the balance.
  const int timersAlive = f.fireTimers.loadedCount() + f.explosionTimers.loadedCount();
  if (s.sim.controlsAdded<platform::Timer>() !=
      s.sim.controlsRemoved<platform::Timer>() + timersAlive) {
    broken("timers created differ from those destroyed and alive");
  }
  const int spritesAlive = f.shipSprites.loadedCount() + f.planetSprites.loadedCount() +
                           f.starbaseSprites.loadedCount() + f.hitSprites.loadedCount() +
                           f.torpedoSprites.loadedCount();
  if (s.sim.controlsAdded<platform::Image>() !=
      s.sim.controlsRemoved<platform::Image>() + spritesAlive) {
    broken("sprites created differ from those destroyed and alive");
  }
  // The balances above would accept a steady pile-up of live timers or sprites, so their number is
  // bounded too.
  if (f.fireTimers.loadedCount() > kMostFireTimers ||
      f.explosionTimers.loadedCount() > w.ShipCount || f.hitSprites.loadedCount() > 1 ||
      f.torpedoSprites.loadedCount() > kMostTorpedoSprites) {
    broken("more timers or sprites alive than the game can hold");
  }
  if (goodsCount(w) != s.goods) broken("a transfer lost or made a good");
  const auto& messages = s.sim.messages();
  // The game-over text is refused here too: a game that shows it has to end by the exception
  // play() catches, before this runs.
  for (; s.messagesSeen < messages.size(); ++s.messagesSeen) {
    if (messages[s.messagesSeen].text != "Pause") broken("a message other than Pause in play");
  }
}

void HeadlessPlayer::fold() {
  if (digesting_ == Digesting::kAfterEveryEvent) {
    addGame(digest_, session_->game, session_->sim, session_->soundsDigested);
  }
}

// The message ends like "(seed 7, game 2, step 41)". Games count from 1 and steps from 0 across
// all games of the run, so the same seed leads back to the same step.
void HeadlessPlayer::broken(const std::string& what) const {
  std::ostringstream message;
  message << what << " (seed " << seed_ << ", game " << stats_.games << ", step " << step_ << ")";
  throw InvariantBroken(message.str());
}

}  // namespace soak
