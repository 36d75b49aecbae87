/*
 * Builds the world, windows and rules of one game and joins them. The constructor hands the rules
 * references to the world parts and controls they work on, then the wiring functions attach
 * handlers that pass window events and timer ticks on to those rules. Main loads the main window,
 * whose load handler runs the setup, and shows the windows once everything is ready. Closing the
 * main window leads to exit. The handlers capture this, so the object must stay in place and
 * outlive the events of its windows.
 */
#include "core/game.h"

#include "platform/input.h"

namespace core {

namespace {
// The Sensors window stands this many pixels right of the main window's outer right edge.
constexpr int kSensorsGapPixels = 8;
}  // namespace

// Members are built in the order the class declares them, not the order written here. World and
// windows come first, then the references to the world's parts, then the rules. A rule that takes
// another one, as status_ takes sensors_ and helm_ takes five of them, must be declared after it,
// or it would be handed an object not yet built.
Game::Game(platform::Platform& host, std::optional<double> worldSeed)
    : platform_(host),
      startupScreen_(host),
      mainWindow_(host),
      sensorsWindow_(host),
      planetDialog_(host),
      tradeDialog_(host),
      sensors_(otherShips_, player_, world_.SensorTarget,
               {mainWindow_.playerSprite, mainWindow_.shipSprites, mainWindow_.starbaseSprites,
                mainWindow_.noImage},
               mainWindow_.sensorAreaTimer, sensorsWindow_),
      status_(player_, bases_, platform_,
              {mainWindow_.statusGauges(), mainWindow_.playerSprite, mainWindow_.starbaseSprites,
               mainWindow_.explosionPictures, mainWindow_.noImage, mainWindow_, sensorsWindow_},
              sensors_),
      hostile_(otherShips_, Rnd_, mainWindow_, mainWindow_.fireTimers),
      view_(stars_, planets_, bases_, otherShips_, player_, world_.ChartScale, platform_,
            {mainWindow_, mainWindow_.view, mainWindow_.starChart, mainWindow_.playerSprite,
             mainWindow_.starbaseSprites, mainWindow_.planetSprites, mainWindow_.shipSprites,
             mainWindow_.phaserCrosshair},
            hostile_),
      ships_(otherShips_, Rnd_,
             {mainWindow_.shipSprites, mainWindow_.explosionTimers, mainWindow_.explosionPictures,
              mainWindow_.shipPictureSets},
             view_, sensors_),
      weapons_(player_, otherShips_, torpedoes_, world_.HitAnimActive, platform_,
               {mainWindow_, mainWindow_.view, mainWindow_.playerSprite,
                mainWindow_.phaserCrosshair, mainWindow_.torpedoCrosshair, mainWindow_.shipSprites,
                mainWindow_.hitSprites, mainWindow_.torpedoSprites, mainWindow_.hitAnimationTimer,
                mainWindow_.fireTimers, mainWindow_.explosionTimers, mainWindow_.hitPictures,
                mainWindow_.explosionPictures, mainWindow_.noImage},
               status_, sensors_, hostile_),
      helm_(player_, world_.AutoActivate, platform_,
            {mainWindow_.shipStepTimer, mainWindow_.playerSprite, mainWindow_.shipPictureSets,
             mainWindow_.view, mainWindow_.starChart, mainWindow_.speedReadout,
             mainWindow_.speedCopy, mainWindow_.impulseOption, mainWindow_.impulseSlider,
             mainWindow_.warpOption, mainWindow_.warpSlider, mainWindow_.autoActivateBox},
            view_, ships_, weapons_, sensors_, status_),
      setup_({player_, stars_, planets_, bases_, otherShips_, goods_, world_.ChartScale,
              world_.AutoActivate},
             Rnd_, platform_,
             {mainWindow_, mainWindow_.view, mainWindow_.autoActivateBox, mainWindow_.planetSprites,
              mainWindow_.planetPictures, mainWindow_.shipSprites, mainWindow_.shipPictureSets,
              mainWindow_.starbaseSprites},
             worldSeed, status_, helm_),
      pause_(platform_, mainWindow_, sensorsWindow_),
      transfers_({goods_.Hold, goods_.PlanetCargo, goods_.ShipCargo}, mainWindow_.planetCopy,
                 planetDialog_, tradeDialog_),
      dialogs_(transfers_, planetDialog_, tradeDialog_) {
  // The handlers are attached last, when the rules they call exist.
  wireMainWindow();
  wireSprites();
  wireSpeedPanel();
  wireCargo();
}

void Game::wireMainWindow() {
  // Main's load of the main window triggers this, so the world is set up before the window is
  // shown.
  mainWindow_.onLoad = [this] { setup_.run(); };
  mainWindow_.onUnload = [this] { exit(); };
  mainWindow_.pauseButton.onClick = [this] { pause_.run(); };
  mainWindow_.onKeyDown = [this](int& keyCode, int& shift) {
    helm_.KeyDown(keyCode, shift);
    // Both values are passed by reference. They are cleared only after the helm has read them, so
    // that whoever raised the event finds no key left to act on.
    keyCode = 0;
    shift = 0;
  };
  mainWindow_.onKeyUp = [this](int& keyCode, int& shift) {
    weapons_.KeyUp(keyCode, shift);
    keyCode = 0;
    shift = 0;
  };
  mainWindow_.regenerationTimer.onTick = [this] { status_.regenerate(); };
  mainWindow_.shipStepTimer.onTick = [this] { ships_.step(); };
  mainWindow_.hitAnimationTimer.onTick = [this] { weapons_.hitAnimationTick(); };
  mainWindow_.statusRefreshTimer.onTick = [this] { status_.statusRefresh(); };
  // HostileShips loads and unloads these timers as ships open and cease fire, so the handler is
  // given as a setup for the set's elements. The index is captured by value, which ties each timer
  // to its own ship.
  mainWindow_.fireTimers.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.fireTick(i); };
  });
  mainWindow_.explosionTimers.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.explosionTick(i); };
  });
  // Only the horizontal position of the release matters to the power bar; the other arguments are
  // dropped.
  mainWindow_.powerFrame.onMouseUp = [this](int, int, double x, double) {
    status_.powerBarRelease(x);
  };
  mainWindow_.chartZoom.onChange = [this] {
    // The order counts: view_ holds a reference to ChartScale, so the new scale must be stored
    // before the redraw, and the chart is cleared first so that points plotted at the old scale do
    // not stay among the new ones.
    world_.ChartScale = static_cast<std::int16_t>(mainWindow_.chartZoom.value());
    mainWindow_.starChart.clear();
    view_.ZRedraw();
  };
  // Redraws at the scale in force; onChange is the handler that stores the slider's value.
  mainWindow_.chartZoom.onScroll = [this] { view_.ZRedraw(); };
  mainWindow_.redraw = [this] { view_.ZRedraw(); };
  mainWindow_.about = [this] { startupScreen_.about(); };
  // The Game menu's commands end the game as closing the main window does.
  mainWindow_.exitCommand.onClick = [this] { ::platform::deliverClose(mainWindow_); };
  mainWindow_.newCommand.onClick = [this] { newGame(); };
}

void Game::wireSprites() {
  mainWindow_.playerSprite.onClick = [this] { sensors_.showOwnShip(); };
  mainWindow_.shipSprites.setElementSetup([this](platform::Image& ship, int i) {
    ship.onClick = [this, i] { sensors_.showShip(i); };
    ship.onDblClick = [this, i] { dialogs_.openTrade(i); };
  });
  mainWindow_.planetSprites.setElementSetup([this](platform::Image& planet, int k) {
    // Unlike the ship and starbase handlers, this one passes no index on; the double click does,
    // because the dialog needs to know which planet to open.
    planet.onClick = [this] { sensors_.clickPlanet(); };
    planet.onDblClick = [this, k] {
      // The picture is read at the moment of the double click, so the dialog gets the one the
      // sprite has then.
      dialogs_.openPlanet(k, mainWindow_.planetSprites(k).picture());
    };
  });
  mainWindow_.starbaseSprites.setElementSetup([this](platform::Image& base, int k) {
    base.onClick = [this, k] { sensors_.showStarbase(k); };
  });
}

void Game::wireSpeedPanel() {
  // Going to a slider selects its option, and Helm::activate reads the option to decide which
  // slider sets the speed. Without this the Activate button could take the speed from the other
  // slider.
  mainWindow_.impulseSlider.onGotFocus = [this] { mainWindow_.impulseOption.setSelected(true); };
  mainWindow_.warpSlider.onGotFocus = [this] { mainWindow_.warpOption.setSelected(true); };
  mainWindow_.impulseSlider.onChange = [this] { helm_.impulseChanged(); };
  mainWindow_.warpSlider.onChange = [this] { helm_.warpChanged(); };
  mainWindow_.activateButton.onClick = [this] { helm_.activate(); };
  mainWindow_.autoActivateBox.onClick = [this] { helm_.autoActivateClicked(); };
}

void Game::wireCargo() {
  // The selected text is read at the click. The transfer then refills both lists, which drops the
  // selection, so moving another item takes a new selection.
  planetDialog_.beamDownArrow.onClick = [this] {
    transfers_.BeamDown(planetDialog_.holdList.selectedText());
  };
  planetDialog_.beamUpArrow.onClick = [this] {
    transfers_.BeamUp(planetDialog_.planetCargoList.selectedText());
  };
  tradeDialog_.sellButton.onClick = [this] {
    // The ship's number is also read at the click, so one handler serves whichever ship tradeWith
    // named last.
    transfers_.TradeSell(tradeDialog_.holdList.selectedText(), tradeDialog_.ship());
  };
  tradeDialog_.buyButton.onClick = [this] {
    transfers_.TradeBuy(tradeDialog_.shipCargoList.selectedText(), tradeDialog_.ship());
  };
}

// Both windows are loaded while the startup screen is up, and it goes away only when they are
// ready to show. The platform gets a turn after each of the first steps.
void Game::Main() {
  startupScreen_.show();
  platform_.yield();
  mainWindow_.load();
  platform_.yield();
  sensorsWindow_.load();
  platform_.yield();
  startupScreen_.unload();
  mainWindow_.show();
  sensorsWindow_.show();
  // The gap counts from the main window's right edge: with that edge at pixel 640, the Sensors
  // window starts at 648.
  platform_.placeBeside(sensorsWindow_, mainWindow_, kSensorsGapPixels);
  // The player's first keys go to the helm.
  platform_.activateWindow(mainWindow_);
  // The view is where key presses belong; the speed panel hands the focus back to it as well.
  mainWindow_.view.setFocus();
}

void Game::newGame() {
  // The only new game there is: the program's start, with its startup screen and a new world.
  if (platform_.startProgramAgain()) ::platform::deliverClose(mainWindow_);
}

// Reached through the main window's onUnload. Sound is stopped first, while the program is still
// there to do it.
void Game::exit() {
  platform_.stopSound();
  platform_.endProgram();
}

}  // namespace core
