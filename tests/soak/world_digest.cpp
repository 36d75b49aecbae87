/*
 * Boils a running game down to one 64-bit number by feeding its state, value after value, into a
 * running hash. addGame() is the way in: it goes through the world, the five windows with their
 * menus and controls, the clock, new sounds and the active window. The helpers above it break
 * those into texts and numbers for Digest::add(), which hands single bytes to addByte(). Values go
 * in without labels, so adding, dropping or moving one changes the digests, pinned ones included.
 */
#include "tests/soak/world_digest.h"

#include <bit>
#include <string>

#include "platform/sim/sim_platform.h"
#include "platform/timer.h"
#include "tests/test_game.h"

namespace soak {
namespace {

void addColor(Digest& digest, platform::Color color) {
  // Packed into one number, a byte for each part: red 1, green 2, blue 3 give 65536 + 512 + 3 =
  // 66051.
  digest.add(static_cast<std::int64_t>(color.r << 16 | color.g << 8 | color.b));
}

void addFont(Digest& digest, const platform::Font& font) {
  // The casts here and below pick the whole-number overload; a plain int would convert to int64
  // and to double equally well and not compile.
  digest.add(static_cast<std::int64_t>(font.face));
  digest.add(font.points);
  digest.add(font.bold);
}

void addPicture(Digest& digest, const platform::Picture& picture) {
  digest.add(picture.key);
  digest.add(picture.width);
  digest.add(picture.height);
}

// The size goes in first, so that a 2 by 3 layer and a 3 by 2 one with the same bytes differ.
void addLayer(Digest& digest, const platform::PixelLayer& layer) {
  digest.add(static_cast<std::int64_t>(layer.width()));
  digest.add(static_cast<std::int64_t>(layer.height()));
  const auto bytes = static_cast<std::size_t>(layer.width()) *
                     static_cast<std::size_t>(layer.height()) * sizeof(platform::PixelLayer::Pixel);
  // A layer nothing was drawn on holds no pixels yet; it reads as the blank pixels it stands for.
  if (layer.empty()) {
    // As many zero bytes as the layer would hold, so that merely allocating blank pixels does not
    // change the digest.
    digest.add(std::string(bytes, '\0'));
  } else {
    digest.add(std::string_view(reinterpret_cast<const char*>(layer.data()), bytes));
  }
}

// What one control shows: its place and flags, then what its kind adds.
void addControl(Digest& digest, const platform::Control& control) {
  // The kind by its number, which the order of the kinds fixes.
  digest.add(static_cast<std::int64_t>(control.typed().index()));
  digest.add(control.name());
  digest.add(static_cast<std::int64_t>(control.index()));
  digest.add(control.left());
  digest.add(control.top());
  digest.add(control.width());
  digest.add(control.height());
  digest.add(control.visible());
  digest.add(control.enabled());
  digest.add(control.hasFocus());
  control.visit(platform::Overloaded{
      [&](const platform::Label& label) {
        digest.add(label.text());
        addColor(digest, label.foreColor());
        addColor(digest, label.backColor());
        digest.add(label.transparent());
        addFont(digest, label.font());
        digest.add(static_cast<std::int64_t>(label.alignment()));
      },
      [&](const platform::Shape& shape) {
        digest.add(shape.hasBorder());
        addColor(digest, shape.borderColor());
        digest.add(static_cast<std::int64_t>(shape.borderPixels()));
        digest.add(shape.filled());
        addColor(digest, shape.fillColor());
      },
      [&](const platform::Image& image) {
        addPicture(digest, image.picture());
        digest.add(image.stretch());
      },
      [&](const platform::DrawingArea& area) {
        addColor(digest, area.backColor());
        digest.add(area.sunkenBorder());
        addLayer(digest, area.layer());
      },
      [&](const platform::Button& button) { digest.add(button.caption()); },
      [&](const platform::CheckBox& box) {
        digest.add(box.caption());
        digest.add(box.checked());
      },
      [&](const platform::OptionButton& option) {
        digest.add(option.caption());
        digest.add(option.selected());
      },
      [&](const platform::ScrollBar& bar) {
        digest.add(static_cast<std::int64_t>(bar.min()));
        digest.add(static_cast<std::int64_t>(bar.max()));
        digest.add(static_cast<std::int64_t>(bar.value()));
        digest.add(static_cast<std::int64_t>(bar.thumbValue()));
      },
      [&](const platform::ListBox& list) {
        for (const std::string& item : list.items()) digest.add(item);
        digest.add(static_cast<std::int64_t>(list.selectedIndex()));
      },
      [&](const platform::GroupBox& group) {
        digest.add(group.caption());
        addColor(digest, group.backColor());
      },
      [&](const platform::Timer& timer) {
        digest.add(static_cast<std::int64_t>(timer.interval()));
        digest.add(timer.enabled());
      },
      // A window's own fields are added before its controls.
      [](const platform::Window&) {},
  });
}

void addMenu(Digest& digest, const platform::MenuItem& item) {
  digest.add(item.caption());
  for (const platform::MenuItem* inner : item.items()) addMenu(digest, *inner);
}

void addWindow(Digest& digest, const platform::Window& window) {
  digest.add(window.caption());
  digest.add(window.loaded());
  digest.add(window.shown());
  // The window counts as a control too; its place and flags go in here, before the controls in it.
  addControl(digest, window);
  for (const platform::MenuItem* menu : window.menuBar()) addMenu(digest, *menu);
  platform::forEachControl(window,
                           [&digest](platform::Control& control) { addControl(digest, control); });
}

template <typename Tables>
void addEach(Digest& digest, const Tables& table) {
  // The cast drops a fraction, so 2.75 would go in as 2; addEachNumber() keeps it.
  for (const auto& entry : table) digest.add(static_cast<std::int64_t>(entry));
}

template <typename Tables>
void addEachNumber(Digest& digest, const Tables& table) {
  for (const auto& entry : table) digest.add(static_cast<double>(entry));
}

// Empty slots count too, as texts of length 0, so a good moved from slot 2 to slot 3 changes the
// digest although the total of that good stays the same.
void addGoods(Digest& digest, const cargo::GoodsTable& goods) {
  for (int slot = 0; slot <= cargo::GoodsTable::kSlots; ++slot) digest.add(goods[slot]);
}

// Tables go in whole, from first entry to last and not just up to the counts, so a change beyond
// ShipCount matters as well.
void addWorld(Digest& digest, const core::World& w) {
  digest.add(static_cast<std::int64_t>(w.PlanetCount));
  digest.add(static_cast<std::int64_t>(w.BaseCount));
  digest.add(static_cast<std::int64_t>(w.ShipCount));
  for (int i = 0; i <= core::World::StarCount; ++i) {
    addEach(digest, w.StarX[static_cast<std::size_t>(i)]);
    addEach(digest, w.StarY[static_cast<std::size_t>(i)]);
  }
  addEachNumber(digest, w.PlanetX);
  addEachNumber(digest, w.PlanetY);
  addEach(digest, w.PlanetVisible);
  addEach(digest, w.PlanetWasVisible);
  addEachNumber(digest, w.BaseX);
  addEachNumber(digest, w.BaseY);
  addEachNumber(digest, w.ShipX);
  addEachNumber(digest, w.ShipY);
  addEachNumber(digest, w.ShipPrevX);
  addEachNumber(digest, w.ShipPrevY);
  addEach(digest, w.ShipRace);
  addEach(digest, w.ShipHeading);
  addEach(digest, w.ShipSpeed);
  addEach(digest, w.ShipEnergy);
  addEach(digest, w.ShipDamage);
  addEach(digest, w.ShipAimX);
  addEach(digest, w.ShipAimY);
  addEach(digest, w.ShipFiring);
  addEach(digest, w.ShipVisible);
  addEach(digest, w.ShipWasVisible);
  addEach(digest, w.ShipDestroyed);
  addEach(digest, w.ShipGone);
  addEach(digest, w.ExplFrame);
  addEach(digest, w.RaceState);
  addEach(digest, w.TorpedoX);
  addEach(digest, w.TorpedoY);
  for (const std::string& good : w.Goods) digest.add(good);
  addGoods(digest, w.Hold);
  for (int object = 0; object <= cargo::CargoTable::kObjects; ++object) {
    addGoods(digest, w.PlanetCargo.of(object));
    addGoods(digest, w.ShipCargo.of(object));
  }
  digest.add(w.PlayerX);
  digest.add(w.PlayerY);
  digest.add(static_cast<std::int64_t>(w.Heading));
  digest.add(static_cast<std::int64_t>(w.Speed));
  digest.add(w.Energy);
  digest.add(w.Damage);
  digest.add(static_cast<std::int64_t>(w.ChartScale));
  digest.add(w.AutoActivate);
  digest.add(static_cast<double>(w.ViewWidth));
  digest.add(static_cast<double>(w.ViewHeight));
  digest.add(static_cast<std::int64_t>(w.SensorTarget));
  digest.add(w.HitAnimActive);
  digest.add(static_cast<std::int64_t>(w.TorpedoCount));
}

}  // namespace

// The length goes in first and keeps neighbouring texts apart: "ab" then "c" gives 2ab1c, while
// "a" then "bc" gives 1a2bc. An empty text still adds its length.
void Digest::add(std::string_view bytes) {
  add(static_cast<std::int64_t>(bytes.size()));
  for (const char byte : bytes) addByte(static_cast<std::uint8_t>(byte));
}

void Digest::add(double number) {
  // The exact bits, so the smallest difference counts, and 0.0 and -0.0 differ.
  add(std::bit_cast<std::int64_t>(number));
}

void Digest::add(std::int64_t number) {
  auto bits = static_cast<std::uint64_t>(number);
  // Low byte first by shifting, whatever the machine's byte order: 258 gives 2, 1 and six zeros.
  // The bits are unsigned, so the shift brings in zeros for negative numbers too.
  for (int k = 0; k < 8; ++k, bits >>= 8) addByte(static_cast<std::uint8_t>(bits & 0xff));
}

void Digest::addByte(std::uint8_t byte) {
  // The product wraps modulo 2^64, as unsigned arithmetic defines, and carries the byte's effect
  // into those that follow. The multiplier is odd, so two different states stay different after
  // the same byte.
  value_ = (value_ ^ byte) * 1099511628211ULL;
}

void addGame(Digest& digest, const core::TestGame& game, const platform::sim::SimPlatform& sim,
             std::size_t& soundsSeen) {
  addWorld(digest, game.world);
  digest.add(game.mainWindow.ChartOn);
  digest.add(game.mainWindow.ShieldsShown);
  digest.add(static_cast<std::int64_t>(game.tradeDialog.ship()));
  // The casts give the list one element type, as the windows are of different classes; their order
  // is part of the digest.
  for (const platform::Window* window : {static_cast<const platform::Window*>(&game.startupScreen),
                                         static_cast<const platform::Window*>(&game.mainWindow),
                                         static_cast<const platform::Window*>(&game.sensorsWindow),
                                         static_cast<const platform::Window*>(&game.planetDialog),
                                         static_cast<const platform::Window*>(&game.tradeDialog)}) {
    addWindow(digest, *window);
  }
  digest.add(sim.nowMs());
  const auto& sounds = sim.sounds();
  // Goes on where the last call stopped: with 5 sounds and soundsSeen at 3, sounds 3 and 4 go in
  // and it ends at 5. The caller keeps the position and has to start it at 0 for a new game.
  for (; soundsSeen < sounds.size(); ++soundsSeen) {
    const auto& sound = sounds[soundsSeen];
    digest.add(sound.fileName);
    digest.add(sound.wait);
    digest.add(sound.atMs);
  }
  digest.add(static_cast<std::int64_t>(sim.messages().size()));
  const platform::Window* active = sim.activeWindow();
  // With no active window an empty text goes in, so this place in the digest is filled either way.
  digest.add(active == nullptr ? std::string_view() : std::string_view(active->name()));
}

}  // namespace soak
