// Where every element of the main window stands, with its look, as the window is built: a table
// of rows for each container, front to back.
#include "assets/picture_lookup.h"
#include "platform/window.h"
#include "rulebook/limits.h"
#include "screens/layout.h"
#include "screens/layout_rows.h"
#include "screens/main_window.h"

namespace screens {
namespace {

using platform::Alignment;
using platform::colors::kBlack;
using platform::colors::kBlue;
using platform::colors::kControlFace;
using platform::colors::kGreen;
using platform::colors::kRed;
using platform::colors::kWhite;
using platform::colors::kYellow;

constexpr platform::Color kPowerBarBlue{0, 0, 0x40};
// The chart, shields and options panels lie on top of each other.
constexpr platform::Rect kPanelRect{5880, 480, 3135, 3135};
constexpr ScrollRange kSpeedRange{0, 10, 1, 1};

}  // namespace

std::vector<PictureStore> MainWindow::loadShipPictureSets() {
  std::vector<PictureStore> sets;
  for (const rulebook::RaceRow& race : rulebook::kRaces)
    sets.emplace_back(std::string(race.pictureSet), rulebook::kHeadings);
  return sets;
}

MainWindow::MainWindow(platform::Platform& platform) : Window(platform, "Form1") {
  setCaption("Quorvane");
  setRect({345, 1605, 9300, 6855});
  setFrameStyle(platform::FrameStyle::kSizable);
  setBackColor(kBlack);
  setIcon(assets::pictureFor("icon"));
  setKeyPreview(true);
  placeWindowElements();
  placePowerBar();
  placeView();
  placePanelContents();
  placeSpeedGroup();
  placeMenu();
  wireBehaviours();
}

void MainWindow::placeWindowElements() {
  const LayoutTable window = {
      // The top strip: each number before its fill, each fill before its frame, damage before
      // energy.
      {.control = damageNumber,
       .rect = {5880, 240, 0, 0},
       .font = &kSmallFont,
       .foreColor = kWhite,
       .transparent = true,
       .autoSize = true},
      {.control = damageFill, .rect = {5880, 240, 0, 135}, .border = Outline{kWhite}, .fill = kRed},
      {.control = damageFrame, .rect = {5880, 240, 3135, 135}, .border = Outline{kWhite}},
      {.control = energyNumber,
       .rect = {5880, 120, 0, 0},
       .font = &kSmallFont,
       .foreColor = kBlack,
       .transparent = true,
       .autoSize = true},
      {.control = energyFill,
       .rect = {5880, 120, 3135, 135},
       .border = Outline{kWhite},
       .fill = kGreen},
      {.control = energyFrame, .rect = {5880, 120, 3135, 135}, .border = Outline{kWhite}},
      {.control = speedReadout,
       .rect = {240, 120, 2415, 255},
       .foreColor = kWhite,
       .transparent = true},
      {.control = powerFrame,
       .rect = {120, 480, 5655, 135},
       .tabIndex = 18,
       .backColor = kPowerBarBlue},
      {.control = pauseButton, .rect = {4560, 120, 1215, 255}, .caption = "Pause", .tabIndex = 17},
      // The alert frame, which the view covers but for a band around it, and the alert buttons
      // below.
      {.control = alertFrame, .rect = {105, 720, 5670, 5595}, .border = Outline{kGreen, 10}},
      {.control = alertButtons[0],
       .rect = {120, 6480, 1095, 255},
       .caption = "Red alert",
       .foreColor = kYellow,
       .backColor = kRed,
       .alignment = Alignment::kCenter},
      {.control = alertButtons[1],
       .rect = {1200, 6480, 1095, 255},
       .caption = "Yellow alert",
       .foreColor = kRed,
       .backColor = kYellow,
       .alignment = Alignment::kCenter},
      {.control = alertButtons[2],
       .rect = {2280, 6480, 1095, 255},
       .caption = "Normal",
       .foreColor = kBlack,
       .backColor = kGreen,
       .alignment = Alignment::kCenter},
      // The panel area with its zoom bar and its toggles, each overlapping the panels by one
      // pixel.
      {.control = chartZoom,
       .rect = {9000, 480, 255, 3135},
       .tabIndex = 13,
       .range = ScrollRange{20, 300, 1, 1}},
      {.control = optionsToggle,
       .rect = {7200, 3600, 1335, 255},
       .caption = "Optionen",
       .tabIndex = 11},
      {.control = optionsPanel,
       .rect = kPanelRect,
       .tabIndex = 10,
       .backColor = kControlFace,
       .sunkenBorder = true,
       .visible = false},
      {.control = shieldsPanel,
       .rect = kPanelRect,
       .tabIndex = 9,
       .backColor = kControlFace,
       .sunkenBorder = true,
       .visible = false},
      {.control = shieldsToggle,
       .rect = {5880, 3600, 1335, 255},
       .caption = "Schilde",
       .tabIndex = 8},
      {.control = starChart,
       .rect = kPanelRect,
       .tabIndex = 1,
       .backColor = kBlack,
       .sunkenBorder = true},
      // The view, and the speed group below the panel area.
      {.control = view,
       .rect = {105, 735, 5670, 5580},
       .tabIndex = 0,
       .backColor = kBlack,
       .sunkenBorder = true},
      {.control = speedGroup, .rect = {5880, 4080, 3135, 1815}, .caption = "Speed"},
      // The hidden setters.
      {.control = speedCopy, .visible = false},
      {.control = energyCopy, .visible = false},
      {.control = damageCopy, .visible = false},
      {.control = planetCopy, .caption = "Label9", .visible = false},
  };
  placeRows(*this, window);
  chartZoom.setValue(40);
  for (platform::Timer* timer :
       {&regenerationTimer, &shipStepTimer, &sensorAreaTimer, &hitAnimationTimer,
        &statusRefreshTimer, &fireTimerTemplate, &explosionTimerTemplate}) {
    add(*timer);
  }
}

void MainWindow::placePowerBar() {
  const LayoutTable powerBarRows = {
      {.control = energyMark, .rect = {0, 0, 15, 255}, .border = Outline{kRed}},
      {.control = powerNumber,
       .caption = "0",
       .font = &kSmallFont,
       .foreColor = kRed,
       .transparent = true,
       .autoSize = true},
      {.control = powerFill, .rect = {0, 0, 15, 135}, .border = Outline{kBlack}, .fill = kYellow},
  };
  placeRows(powerFrame, powerBarRows);
}

void MainWindow::placeView() {
  const LayoutTable viewRows = {
      {.control = starbaseTemplate, .rect = {-1560, 2760, 0, 0}, .visible = false},
      {.control = shipTemplate, .rect = {1560, 3480, 0, 0}, .visible = false},
      {.control = hitTemplate, .rect = {720, 2880, 0, 0}, .visible = false},
      {.control = torpedoTemplate, .rect = {2400, 1680, 0, 0}},
      {.control = torpedoCrosshair,
       .rect = {2520, 240, 855, 615},
       .caption = kCrosshairGlyph,
       .font = &kCrosshairFont,
       .foreColor = kBlue,
       .transparent = true,
       .visible = false},
      // The phaser crosshair's box is the area a shot hits: it keeps the size of the glyph it
      // was made for, 495 x 615, whatever the font, with the glyph in its middle.
      {.control = phaserCrosshair,
       .rect = {2040, 240, 495, 615},
       .caption = kCrosshairGlyph,
       .font = &kCrosshairFont,
       .foreColor = kRed,
       .transparent = true,
       .alignment = Alignment::kCenter,
       .visible = false},
      {.control = sensorClickArea, .rect = {240, 2880, 2295, 1335}, .transparent = true},
      {.control = planetTemplate, .rect = {840, 1320, 0, 0}, .visible = false},
      {.control = firstStarbaseSprite, .rect = {960, 2520, 0, 0}},
      {.control = playerSprite, .rect = {2400, 2280, 735, 615}},
  };
  placeRows(view, viewRows);
  // The starbases' template holds their picture, and takes its size.
  starbaseTemplate.setPicture(assets::pictureFor("RB"));
  starbaseSprites.addLayoutElement(1, firstStarbaseSprite);
  // Sprites made during play stand behind the crosshairs and in front of the Sensor area, so
  // that a click on any of them reaches it also in the first seconds. Front to back: the hit
  // animation, the ships, the torpedoes, the planets, the starbases; within a set the lower
  // number stands in front.
  hitSprites.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&shipSprites, &torpedoSprites, &planetSprites, &starbaseSprites});
  });
  shipSprites.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&torpedoSprites, &planetSprites, &starbaseSprites});
  });
  torpedoSprites.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&planetSprites, &starbaseSprites});
  });
  planetSprites.placeNewElementsInFrontOf(
      [this]() -> const platform::Control& { return firstRunTimeSprite({&starbaseSprites}); });
  starbaseSprites.placeNewElementsInFrontOf(
      [this]() -> const platform::Control& { return sensorClickArea; });
}

const platform::Control& MainWindow::firstRunTimeSprite(
    std::initializer_list<const platform::ControlSet<platform::Image>*> sets) const {
  for (const auto* set : sets) {
    if (const platform::Image* first = set->firstLoaded()) return *first;
  }
  return sensorClickArea;
}

void MainWindow::placePanelContents() {
  const LayoutTable shields = {
      {.control = shieldsTitle,
       .rect = {120, 120, 1095, 255},
       .caption = "Schildst\u00e4rke",
       .backColor = kControlFace},
      {.control = shieldsSlider,
       .rect = {120, 360, 2895, 255},
       .tabIndex = 14,
       .range = ScrollRange{0, 500, 1, 1}},
      {.control = shieldsOnBox,
       .rect = {120, 720, 2895, 255},
       .caption = "Aktiviert",
       .tabIndex = 15},
      {.control = powerCopy,
       .rect = {120, 1080, 2895, 255},
       .tabIndex = 16,
       .range = ScrollRange{0, rulebook::kPowerScale, 25, 1},
       .visible = false},
  };
  placeRows(shieldsPanel, shields);
  const LayoutTable options = {
      {.control = autoActivateBox,
       .rect = {120, 120, 2895, 375},
       .caption = "Activate Speed automaticaly.",
       .tabIndex = 12},
  };
  placeRows(optionsPanel, options);
}

void MainWindow::placeSpeedGroup() {
  const LayoutTable speedGroupRows = {
      {.control = impulseOption, .rect = {120, 240, 1455, 255}, .caption = "Impuls", .tabIndex = 4},
      {.control = impulseSlider,
       .rect = {120, 480, 2895, 255},
       .tabIndex = 2,
       .range = kSpeedRange},
      {.control = warpOption, .rect = {120, 840, 1215, 255}, .caption = "Warp", .tabIndex = 5},
      {.control = warpSlider, .rect = {120, 1080, 2895, 255}, .tabIndex = 3, .range = kSpeedRange},
      {.control = activateButton,
       .rect = {120, 1440, 1335, 255},
       .caption = "Activate",
       .tabIndex = 6},
      {.control = deactivateButton,
       .rect = {1560, 1440, 1335, 255},
       .caption = "Deactivate",
       .tabIndex = 7},
  };
  placeRows(speedGroup, speedGroupRows);
}

void MainWindow::placeMenu() {
  gameMenu.add(newCommand);
  gameMenu.add(exitCommand);
  helpMenu.add(aboutCommand);
  addMenu(gameMenu);
  addMenu(helpMenu);
}

}  // namespace screens
