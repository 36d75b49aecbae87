#include "core/game.h"

#include "platform/input.h"

namespace core {

namespace {
// The Sensors window stands this many pixels right of the main window's outer right edge.
constexpr int kSensorsGapPixels = 8;
}  // namespace

Game::Game(platform::Platform& host, std::optional<double> worldSeed)
    : platform_(host),
      Startup_(host),
      Form1_(host),
      Form3_(host),
      Form2_(host),
      Form4_(host),
      sensors_(otherShips_, player_, world_.SensorTarget,
               {Form1_.playerSprite, Form1_.shipSprites, Form1_.starbaseSprites, Form1_.noImage},
               Form1_.sensorAreaTimer, Form3_),
      status_(player_, bases_, platform_,
              {Form1_.statusGauges(), Form1_.playerSprite, Form1_.starbaseSprites,
               Form1_.explosionPictures, Form1_.noImage, Form1_, Form3_},
              sensors_),
      hostile_(otherShips_, Rnd_, Form1_, Form1_.fireTimers),
      view_(stars_, planets_, bases_, otherShips_, player_, world_.ChartScale, platform_,
            {Form1_, Form1_.view, Form1_.starChart, Form1_.playerSprite, Form1_.starbaseSprites,
             Form1_.planetSprites, Form1_.shipSprites, Form1_.phaserCrosshair},
            hostile_),
      ships_(otherShips_, Rnd_,
             {Form1_.shipSprites, Form1_.explosionTimers, Form1_.explosionPictures,
              Form1_.shipPictureSets},
             view_, sensors_),
      weapons_(
          player_, otherShips_, torpedoes_, world_.HitAnimActive, platform_,
          {Form1_, Form1_.view, Form1_.playerSprite, Form1_.phaserCrosshair,
           Form1_.torpedoCrosshair, Form1_.shipSprites, Form1_.hitSprites, Form1_.torpedoSprites,
           Form1_.hitAnimationTimer, Form1_.fireTimers, Form1_.explosionTimers, Form1_.hitPictures,
           Form1_.explosionPictures, Form1_.noImage},
          status_, sensors_, hostile_),
      helm_(player_, world_.AutoActivate, platform_,
            {Form1_.shipStepTimer, Form1_.playerSprite, Form1_.shipPictureSets, Form1_.view,
             Form1_.starChart, Form1_.speedReadout, Form1_.speedCopy, Form1_.impulseOption,
             Form1_.impulseSlider, Form1_.warpOption, Form1_.warpSlider, Form1_.autoActivateBox},
            view_, ships_, weapons_, sensors_, status_),
      setup_(
          {player_, stars_, planets_, bases_, otherShips_, goods_, world_.ChartScale,
           world_.AutoActivate},
          Rnd_, platform_,
          {Form1_, Form1_.view, Form1_.autoActivateBox, Form1_.planetSprites, Form1_.planetPictures,
           Form1_.shipSprites, Form1_.shipPictureSets, Form1_.starbaseSprites},
          worldSeed, status_, helm_),
      pause_(platform_, Form1_, Form3_),
      transfers_({goods_.Hold, goods_.PlanetCargo, goods_.ShipCargo}, Form1_.planetCopy, Form2_,
                 Form4_),
      dialogs_(transfers_, Form2_, Form4_) {
  wireMainWindow();
  wireSprites();
  wireSpeedPanel();
  wireCargo();
}

void Game::wireMainWindow() {
  Form1_.onLoad = [this] { setup_.run(); };
  Form1_.onUnload = [this] { exit(); };
  Form1_.pauseButton.onClick = [this] { pause_.run(); };
  Form1_.onKeyDown = [this](int& keyCode, int& shift) {
    helm_.KeyDown(keyCode, shift);
    keyCode = 0;
    shift = 0;
  };
  Form1_.onKeyUp = [this](int& keyCode, int& shift) {
    weapons_.KeyUp(keyCode, shift);
    keyCode = 0;
    shift = 0;
  };
  Form1_.regenerationTimer.onTick = [this] { status_.regenerate(); };
  Form1_.shipStepTimer.onTick = [this] { ships_.step(); };
  Form1_.hitAnimationTimer.onTick = [this] { weapons_.hitAnimationTick(); };
  Form1_.statusRefreshTimer.onTick = [this] { status_.statusRefresh(); };
  Form1_.fireTimers.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.fireTick(i); };
  });
  Form1_.explosionTimers.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.explosionTick(i); };
  });
  Form1_.powerFrame.onMouseUp = [this](int, int, double x, double) { status_.powerBarRelease(x); };
  Form1_.chartZoom.onChange = [this] {
    world_.ChartScale = static_cast<std::int16_t>(Form1_.chartZoom.value());
    Form1_.starChart.clear();
    view_.ZRedraw();
  };
  Form1_.chartZoom.onScroll = [this] { view_.ZRedraw(); };
  Form1_.redraw = [this] { view_.ZRedraw(); };
  Form1_.about = [this] { Startup_.about(); };
  // The Game menu's commands end the game as closing the main window does.
  Form1_.exitCommand.onClick = [this] { ::platform::deliverClose(Form1_); };
  Form1_.newCommand.onClick = [this] { newGame(); };
}

void Game::wireSprites() {
  Form1_.playerSprite.onClick = [this] { sensors_.showOwnShip(); };
  Form1_.shipSprites.setElementSetup([this](platform::Image& ship, int i) {
    ship.onClick = [this, i] { sensors_.showShip(i); };
    ship.onDblClick = [this, i] { dialogs_.openTrade(i); };
  });
  Form1_.planetSprites.setElementSetup([this](platform::Image& planet, int k) {
    planet.onClick = [this] { sensors_.clickPlanet(); };
    planet.onDblClick = [this, k] { dialogs_.openPlanet(k, Form1_.planetSprites(k).picture()); };
  });
  Form1_.starbaseSprites.setElementSetup([this](platform::Image& base, int k) {
    base.onClick = [this, k] { sensors_.showStarbase(k); };
  });
}

void Game::wireSpeedPanel() {
  Form1_.impulseSlider.onGotFocus = [this] { Form1_.impulseOption.setSelected(true); };
  Form1_.warpSlider.onGotFocus = [this] { Form1_.warpOption.setSelected(true); };
  Form1_.impulseSlider.onChange = [this] { helm_.impulseChanged(); };
  Form1_.warpSlider.onChange = [this] { helm_.warpChanged(); };
  Form1_.activateButton.onClick = [this] { helm_.activate(); };
  Form1_.autoActivateBox.onClick = [this] { helm_.autoActivateClicked(); };
}

void Game::wireCargo() {
  Form2_.beamDownArrow.onClick = [this] { transfers_.BeamDown(Form2_.holdList.selectedText()); };
  Form2_.beamUpArrow.onClick = [this] { transfers_.BeamUp(Form2_.planetCargoList.selectedText()); };
  Form4_.sellButton.onClick = [this] {
    transfers_.TradeSell(Form4_.holdList.selectedText(), Form4_.ship());
  };
  Form4_.buyButton.onClick = [this] {
    transfers_.TradeBuy(Form4_.shipCargoList.selectedText(), Form4_.ship());
  };
}

void Game::Main() {
  Startup_.show();
  platform_.yield();
  Form1_.load();
  platform_.yield();
  Form3_.load();
  platform_.yield();
  Startup_.unload();
  Form1_.show();
  Form3_.show();
  platform_.placeBeside(Form3_, Form1_, kSensorsGapPixels);
  // The player's first keys go to the helm.
  platform_.activateWindow(Form1_);
  Form1_.view.setFocus();
}

void Game::newGame() {
  // The only new game there is: the program's start, with its startup screen and a new world.
  if (platform_.startProgramAgain()) ::platform::deliverClose(Form1_);
}

void Game::exit() {
  platform_.playSound("", false);
  platform_.endProgram();
}

}  // namespace core
