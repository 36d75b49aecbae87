// Every window's properties on the headless adapter, written out as text and compared with a
// golden file: the tree order, rectangles, colours, fonts, captions, tab order, visibility,
// ranges and drawn layers of the main window, the Sensors window, the startup and about screen
// and the Planet and Trade dialogs, at a fixed seed through a fixed sequence of play.
// A change of the code that changes nothing a player sees keeps the dump as it is.
//
// To write the golden file again from the current code:
//   QUORVANE_WRITE_WINDOW_DUMP=1 build/tests/layout/window_dump_test
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/test_game.h"

namespace {

using platform::Color;
using platform::Container;
using platform::Control;

std::string colorText(Color c) {
  std::ostringstream out;
  out << '#' << std::hex << std::setfill('0') << std::setw(2) << int{c.r} << std::setw(2)
      << int{c.g} << std::setw(2) << int{c.b};
  return out.str();
}

std::string fontText(const platform::Font& font) {
  std::ostringstream out;
  out << "font(" << static_cast<int>(font.face) << ' ' << font.points << (font.bold ? " bold" : "")
      << ')';
  return out.str();
}

std::string quoted(const std::string& text) {
  return '"' + text + '"';
}

// FNV-1a over the layer's size and pixels: any pixel drawn differently changes it.
std::uint64_t layerHash(const platform::PixelLayer& layer) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash ^= (value >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint64_t>(layer.width()));
  mix(static_cast<std::uint64_t>(layer.height()));
  if (!layer.empty()) {
    const auto count = static_cast<std::size_t>(layer.width()) * layer.height();
    for (std::size_t i = 0; i < count; ++i) mix(layer.data()[i]);
  }
  return hash;
}

// The properties each kind of control shows, found by its class.
void writeKindProperties(std::ostream& out, const Control& control) {
  if (auto* label = dynamic_cast<const platform::Label*>(&control)) {
    out << " text=" << quoted(label->text()) << " fore=" << colorText(label->foreColor())
        << " back=" << colorText(label->backColor()) << " transparent=" << label->transparent()
        << ' ' << fontText(label->font()) << " align=" << static_cast<int>(label->alignment())
        << " autosize=" << label->autoSize();
  } else if (auto* shape = dynamic_cast<const platform::Shape*>(&control)) {
    out << " border=" << shape->hasBorder() << ' ' << colorText(shape->borderColor()) << ' '
        << shape->borderPixels() << " fill=" << shape->filled() << ' '
        << colorText(shape->fillColor());
  } else if (auto* image = dynamic_cast<const platform::Image*>(&control)) {
    out << " picture=" << quoted(image->picture().key) << ' ' << image->picture().width << 'x'
        << image->picture().height << " stretch=" << image->stretch();
  } else if (auto* area = dynamic_cast<const platform::DrawingArea*>(&control)) {
    out << " back=" << colorText(area->backColor()) << " sunken=" << area->sunkenBorder()
        << " layer=" << area->layer().width() << 'x' << area->layer().height() << ' ' << std::hex
        << layerHash(area->layer()) << std::dec;
  } else if (auto* button = dynamic_cast<const platform::Button*>(&control)) {
    out << " caption=" << quoted(button->caption());
  } else if (auto* check = dynamic_cast<const platform::CheckBox*>(&control)) {
    out << " caption=" << quoted(check->caption()) << " checked=" << check->checked();
  } else if (auto* option = dynamic_cast<const platform::OptionButton*>(&control)) {
    out << " caption=" << quoted(option->caption()) << " selected=" << option->selected();
  } else if (auto* bar = dynamic_cast<const platform::ScrollBar*>(&control)) {
    out << " vertical=" << bar->vertical() << " range=" << bar->min() << ".." << bar->max()
        << " steps=" << bar->smallChange() << '/' << bar->largeChange() << " value=" << bar->value()
        << " thumb=" << bar->thumbValue();
  } else if (auto* list = dynamic_cast<const platform::ListBox*>(&control)) {
    out << " selected=" << list->selectedIndex() << " items=[";
    for (const std::string& item : list->items()) out << quoted(item) << ',';
    out << ']';
  } else if (auto* group = dynamic_cast<const platform::GroupBox*>(&control)) {
    out << " caption=" << quoted(group->caption()) << " back=" << colorText(group->backColor());
  } else if (auto* timer = dynamic_cast<const platform::Timer*>(&control)) {
    out << " interval=" << timer->interval() << " running=" << timer->enabled();
  }
}

void writeControls(std::ostream& out, const Container& container, int depth) {
  for (const Control* child : container.children()) {
    out << std::string(2 * depth, ' ') << child->name();
    if (child->index() >= 0) out << '(' << child->index() << ')';
    out << " rect=" << child->left() << ',' << child->top() << ',' << child->width() << ','
        << child->height() << " visible=" << child->visible() << " enabled=" << child->enabled()
        << " tab=" << child->tabIndex();
    writeKindProperties(out, *child);
    out << '\n';
    if (auto* inner = dynamic_cast<const Container*>(child)) writeControls(out, *inner, depth + 1);
  }
}

void writeMenu(std::ostream& out, const platform::MenuItem& item, int depth) {
  out << std::string(2 * depth, ' ') << "menu " << item.name() << ' ' << quoted(item.caption())
      << " shortcut=" << item.shortcut().keyCode << '/' << item.shortcut().shift << '\n';
  for (const platform::MenuItem* sub : item.items()) writeMenu(out, *sub, depth + 1);
}

void writeWindow(std::ostream& out, const std::string& moment, const platform::Window& window) {
  out << "== " << moment << ": window " << window.name() << " caption=" << quoted(window.caption())
      << " rect=" << window.left() << ',' << window.top() << ',' << window.width() << ','
      << window.height() << " frame=" << static_cast<int>(window.frameStyle())
      << " back=" << colorText(window.backColor()) << " icon=" << quoted(window.icon().key)
      << " pointer=" << static_cast<int>(window.pointer()) << " keypreview=" << window.keyPreview()
      << " close=" << static_cast<int>(window.closeAction()) << " loaded=" << window.loaded()
      << " shown=" << window.shown() << " visible=" << window.visible()
      << " focus=" << (window.focused() != nullptr ? window.focused()->name() : "-") << '\n';
  for (const platform::MenuItem* menu : window.menuBar()) writeMenu(out, *menu, 1);
  writeControls(out, window, 1);
}

// A control of a window by its name in the layout and its index in its set.
Control& controlNamed(const platform::Window& window, const std::string& name, int index = -1) {
  Control* found = nullptr;
  platform::forEachControl(window, [&](Control& control) {
    if (found == nullptr && control.name() == name && control.index() == index) found = &control;
  });
  if (found == nullptr) throw std::runtime_error("no control " + name);
  return *found;
}

platform::MenuItem& menuItemNamed(const platform::Window& window, const std::string& name) {
  for (platform::MenuItem* menu : window.menuBar())
    for (platform::MenuItem* item : menu->items())
      if (item->name() == name) return *item;
  throw std::runtime_error("no menu item " + name);
}

// The fixed sequence of play, with the windows written out at each moment that shows more.
std::string dumpOfAFixedGame() {
  platform::sim::SimPlatform sim;
  sim.midnightOffsetSeconds = 43210.25;
  core::TestGame game(sim, 15.0);
  std::ostringstream out;
  out << std::setprecision(10);

  game.Main();
  sim.runUntil(sim.nowMs());
  writeWindow(out, "after the start", game.startupScreen);
  writeWindow(out, "after the start", game.mainWindow);
  writeWindow(out, "after the start", game.sensorsWindow);

  // Speed up, show a ship in the Sensors window, set the phaser power, and let play run.
  for (int step = 0; step < 3; ++step) {
    sim.keyDown(platform::keys::kPadPlus, 0);
    sim.keyUp(platform::keys::kPadPlus, 0);
  }
  sim.click(controlNamed(game.mainWindow, "FSA", 3));
  auto& powerBar = dynamic_cast<platform::DrawingArea&>(controlNamed(game.mainWindow, "Picture5"));
  powerBar.onMouseUp(1, 0, 2500, 0);
  sim.runFor(3000);
  writeWindow(out, "after three seconds of play", game.mainWindow);
  writeWindow(out, "after three seconds of play", game.sensorsWindow);

  sim.click(controlNamed(game.mainWindow, "Kommunikation"));
  writeWindow(out, "first panel toggle", game.mainWindow);
  sim.click(controlNamed(game.mainWindow, "Energie"));
  writeWindow(out, "second panel toggle", game.mainWindow);
  sim.click(controlNamed(game.mainWindow, "Energie"));
  writeWindow(out, "second panel toggle again", game.mainWindow);

  menuItemNamed(game.mainWindow, "Info").click();
  writeWindow(out, "about", game.startupScreen);
  sim.click(controlNamed(game.startupScreen, "Command1"));
  writeWindow(out, "about closed", game.startupScreen);

  sim.doubleClick(controlNamed(game.mainWindow, "Planet", 5));
  writeWindow(out, "planet dialog opened", game.planetDialog);
  sim.doubleClick(controlNamed(game.mainWindow, "FSA", 4));
  writeWindow(out, "trade dialog opened", game.tradeDialog);
  writeWindow(out, "both dialogs opened", game.mainWindow);
  writeWindow(out, "both dialogs opened", game.sensorsWindow);
  return out.str();
}

TEST(WindowDump, EveryWindowShowsWhatItShowedBeforeTheCodeWasReshaped) {
  const std::string golden = WINDOW_DUMP_GOLDEN;
  const std::string dump = dumpOfAFixedGame();
  if (std::getenv("QUORVANE_WRITE_WINDOW_DUMP") != nullptr) {
    std::ofstream(golden) << dump;
    GTEST_SKIP() << "wrote " << golden;
  }
  std::ifstream file(golden);
  ASSERT_TRUE(file) << "no golden file " << golden;
  std::stringstream expected;
  expected << file.rdbuf();
  // Line by line, so that a difference names the first line that differs.
  std::istringstream expectedLines(expected.str());
  std::istringstream dumpLines(dump);
  std::string want;
  std::string got;
  int line = 0;
  while (true) {
    const bool moreWanted = static_cast<bool>(std::getline(expectedLines, want));
    const bool moreGot = static_cast<bool>(std::getline(dumpLines, got));
    ++line;
    if (!moreWanted && !moreGot) break;
    ASSERT_EQ(got, want) << "line " << line << " of " << golden;
  }
}

// The dump reads the same on a second run: nothing in it depends on the wall clock.
TEST(WindowDump, TheSameSequenceGivesTheSameDump) {
  EXPECT_EQ(dumpOfAFixedGame(), dumpOfAFixedGame());
}

}  // namespace
