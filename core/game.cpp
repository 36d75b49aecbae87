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
               {Form1_.EP8, Form1_.FSA, Form1_.RB, Form1_.NoImage}, Form1_.Timer3, Form3_),
      status_(player_, bases_, platform_,
              {Form1_.statusGauges(), Form1_.EP8, Form1_.RB, Form1_.Expl, Form1_.NoImage, Form1_,
               Form3_},
              sensors_),
      hostile_(otherShips_, Rnd_, Form1_, Form1_.FerengiFire),
      view_(stars_, planets_, bases_, otherShips_, player_, world_.ChartScale, platform_,
            {Form1_, Form1_.Picture1, Form1_.Picture2, Form1_.EP8, Form1_.RB, Form1_.Planet,
             Form1_.FSA, Form1_.Target},
            hostile_),
      ships_(otherShips_, Rnd_, {Form1_.FSA, Form1_.FerengiExplosion, Form1_.Expl, Form1_.ShipSets},
             view_, sensors_),
      weapons_(player_, otherShips_, torpedoes_, world_.HitAnimActive, platform_,
               {Form1_, Form1_.Picture1, Form1_.EP8, Form1_.Target, Form1_.TTarget, Form1_.FSA,
                Form1_.Expo, Form1_.Tpd, Form1_.Timer4, Form1_.FerengiFire, Form1_.FerengiExplosion,
                Form1_.Explosion, Form1_.Expl, Form1_.NoImage},
               status_, sensors_, hostile_),
      helm_(player_, world_.AutoActivate, platform_,
            {Form1_.Timer2, Form1_.EP8, Form1_.ShipSets, Form1_.Picture1, Form1_.Picture2,
             Form1_.Label4, Form1_.Label1, Form1_.Option1, Form1_.HScroll1, Form1_.Option2,
             Form1_.HScroll2, Form1_.Check1},
            view_, ships_, weapons_, sensors_, status_),
      setup_({player_, stars_, planets_, bases_, otherShips_, goods_, world_.ChartScale,
              world_.AutoActivate},
             Rnd_, platform_,
             {Form1_, Form1_.Picture1, Form1_.Check1, Form1_.Planet, Form1_.PTyp, Form1_.FSA,
              Form1_.ShipSets, Form1_.RB},
             worldSeed, status_, helm_),
      pause_(platform_, Form1_, Form3_),
      transfers_({goods_.Hold, goods_.PlanetCargo, goods_.ShipCargo}, Form1_.SetPlanetInfo, Form2_,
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
  Form1_.Command5.onClick = [this] { pause_.run(); };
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
  Form1_.Timer1.onTick = [this] { status_.regenerate(); };
  Form1_.Timer2.onTick = [this] { ships_.step(); };
  Form1_.Timer4.onTick = [this] { weapons_.hitAnimationTick(); };
  Form1_.Timer5.onTick = [this] { status_.statusRefresh(); };
  Form1_.FerengiFire.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.fireTick(i); };
  });
  Form1_.FerengiExplosion.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons_.explosionTick(i); };
  });
  Form1_.Picture5.onMouseUp = [this](int, int, double x, double) { status_.powerBarRelease(x); };
  Form1_.VScroll1.onChange = [this] {
    world_.ChartScale = static_cast<std::int16_t>(Form1_.VScroll1.value());
    Form1_.Picture2.clear();
    view_.ZRedraw();
  };
  Form1_.VScroll1.onScroll = [this] { view_.ZRedraw(); };
  Form1_.redraw = [this] { view_.ZRedraw(); };
  Form1_.about = [this] { Startup_.about(); };
  // The Game menu's commands end the game as closing the main window does.
  Form1_.Beenden.onClick = [this] { ::platform::deliverClose(Form1_); };
  Form1_.Neu.onClick = [this] { newGame(); };
}

void Game::wireSprites() {
  Form1_.EP8.onClick = [this] { sensors_.showOwnShip(); };
  Form1_.FSA.setElementSetup([this](platform::Image& ship, int i) {
    ship.onClick = [this, i] { sensors_.showShip(i); };
    ship.onDblClick = [this, i] { dialogs_.openTrade(i); };
  });
  Form1_.Planet.setElementSetup([this](platform::Image& planet, int k) {
    planet.onClick = [this] { sensors_.clickPlanet(); };
    planet.onDblClick = [this, k] { dialogs_.openPlanet(k, Form1_.Planet(k).picture()); };
  });
  Form1_.RB.setElementSetup([this](platform::Image& base, int k) {
    base.onClick = [this, k] { sensors_.showStarbase(k); };
  });
}

void Game::wireSpeedPanel() {
  Form1_.HScroll1.onGotFocus = [this] { Form1_.Option1.setSelected(true); };
  Form1_.HScroll2.onGotFocus = [this] { Form1_.Option2.setSelected(true); };
  Form1_.HScroll1.onChange = [this] { helm_.impulseChanged(); };
  Form1_.HScroll2.onChange = [this] { helm_.warpChanged(); };
  Form1_.Command1.onClick = [this] { helm_.activate(); };
  Form1_.Check1.onClick = [this] { helm_.autoActivateClicked(); };
}

void Game::wireCargo() {
  Form2_.Label2.onClick = [this] { transfers_.BeamDown(Form2_.Combo1.selectedText()); };
  Form2_.Label3.onClick = [this] { transfers_.BeamUp(Form2_.Combo2.selectedText()); };
  Form4_.Command1.onClick = [this] {
    transfers_.TradeSell(Form4_.List1.selectedText(), Form4_.ship());
  };
  Form4_.Command2.onClick = [this] {
    transfers_.TradeBuy(Form4_.List2.selectedText(), Form4_.ship());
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
  Form1_.Picture1.setFocus();
}

void Game::newGame() {
  // The only new game there is: the program's start, with its startup screen and a new world.
  if (platform_.startProgramAgain()) ::platform::deliverClose(Form1_);
}

void Game::exit() {
  platform_.stopSound();
  platform_.endProgram();
}

}  // namespace core
