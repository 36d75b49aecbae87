#include "core/game.h"

#include "platform/input.h"

namespace core {

namespace {
// The Sensors window stands this many pixels right of the main window's outer right edge.
constexpr int kSensorsGapPixels = 8;
}  // namespace

Game::Game(platform::Platform& host, std::optional<double> worldSeed)
    : platform(host),
      Startup(host),
      Form1(host),
      Form3(host),
      Form2(host),
      Form4(host),
      sensors(otherShips, player, world.SensorTarget,
              {Form1.EP8, Form1.FSA, Form1.RB, Form1.NoImage}, Form1.Timer3, Form3),
      status(player, bases, platform, Form1, Form3, sensors),
      hostile(otherShips, Rnd, Form1, Form1.FerengiFire),
      view(stars, planets, bases, otherShips, player, world.ChartScale, platform, Form1, hostile),
      ships(otherShips, Rnd, {Form1.FSA, Form1.FerengiExplosion, Form1.Expl, Form1.ShipSets}, view,
            sensors),
      weapons(player, otherShips, torpedoes, world.HitAnimActive, platform, Form1, status, sensors,
              hostile),
      helm(player, world.AutoActivate, platform, Form1, view, ships, weapons, sensors),
      setup(
          {player, stars, planets, bases, otherShips, goods, world.ChartScale, world.AutoActivate},
          Rnd, platform, Form1, worldSeed, status),
      pause(platform, Form1, Form3),
      transfers({goods.Hold, goods.PlanetCargo, goods.ShipCargo}, Form1.SetPlanetInfo, Form2,
                Form4),
      dialogs(transfers, Form1.SetPlanetInfo, Form2, Form4) {
  wireMainWindow();
  wireSprites();
  wireSpeedPanel();
  wireCargo();
}

void Game::wireMainWindow() {
  Form1.onLoad = [this] { setup.run(); };
  Form1.onUnload = [this] { exit(); };
  Form1.Command5.onClick = [this] { pause.run(); };
  Form1.onKeyDown = [this](int& keyCode, int& shift) {
    helm.KeyDown(keyCode, shift);
    keyCode = 0;
    shift = 0;
  };
  Form1.onKeyUp = [this](int& keyCode, int& shift) {
    weapons.KeyUp(keyCode, shift);
    keyCode = 0;
    shift = 0;
  };
  Form1.Timer1.onTick = [this] { status.regenerate(); };
  Form1.Timer2.onTick = [this] { ships.step(); };
  Form1.Timer4.onTick = [this] { weapons.hitAnimationTick(); };
  Form1.Timer5.onTick = [this] { status.statusRefresh(); };
  Form1.FerengiFire.setElementSetup(
      [this](platform::Timer& timer, int i) { timer.onTick = [this, i] { weapons.fireTick(i); }; });
  Form1.FerengiExplosion.setElementSetup([this](platform::Timer& timer, int i) {
    timer.onTick = [this, i] { weapons.explosionTick(i); };
  });
  Form1.Label1.onChange = [this] { helm.showSpeed(); };
  Form1.Label6.onChange = [this] { status.setEnergyFromLabel(); };
  Form1.Label7.onChange = [this] { status.setDamageFromLabel(); };
  Form1.Picture5.onMouseUp = [this](int, int, double x, double) { status.powerBarRelease(x); };
  Form1.VScroll1.onChange = [this] {
    world.ChartScale = static_cast<std::int16_t>(Form1.VScroll1.value());
    Form1.Picture2.clear();
    view.ZRedraw();
  };
  Form1.VScroll1.onScroll = [this] { view.ZRedraw(); };
  Form1.redraw = [this] { view.ZRedraw(); };
  Form1.about = [this] { Startup.about(); };
  // The Game menu's commands end the game as closing the main window does.
  Form1.Beenden.onClick = [this] { ::platform::deliverClose(Form1); };
  Form1.Neu.onClick = [this] { newGame(); };
}

void Game::wireSprites() {
  Form1.EP8.onClick = [this] { sensors.showOwnShip(); };
  Form1.FSA.setElementSetup([this](platform::Image& ship, int i) {
    ship.onClick = [this, i] { sensors.showShip(i); };
    ship.onDblClick = [this, i] { dialogs.openTrade(i); };
  });
  Form1.Planet.setElementSetup([this](platform::Image& planet, int k) {
    planet.onClick = [this] { sensors.clickPlanet(); };
    planet.onDblClick = [this, k] { dialogs.openPlanet(k, Form1.Planet(k).picture()); };
  });
  Form1.RB.setElementSetup([this](platform::Image& base, int k) {
    base.onClick = [this, k] { sensors.showStarbase(k); };
  });
}

void Game::wireSpeedPanel() {
  Form1.HScroll1.onGotFocus = [this] { Form1.Option1.setSelected(true); };
  Form1.HScroll2.onGotFocus = [this] { Form1.Option2.setSelected(true); };
  Form1.HScroll1.onChange = [this] { helm.impulseChanged(); };
  Form1.HScroll2.onChange = [this] { helm.warpChanged(); };
  Form1.Command1.onClick = [this] { helm.activate(); };
  Form1.Check1.onClick = [this] { helm.autoActivateClicked(); };
}

void Game::wireCargo() {
  Form1.SetPlanetInfo.onChange = [this] { transfers.planetListRefresh(); };
  Form2.Label2.onClick = [this] { transfers.BeamDown(Form2.Combo1.selectedText()); };
  Form2.Label3.onClick = [this] { transfers.BeamUp(Form2.Combo2.selectedText()); };
  Form4.Command1.onClick = [this] {
    transfers.TradeSell(Form4.List1.selectedText(), Form4.shipNumber());
  };
  Form4.Command2.onClick = [this] {
    transfers.TradeBuy(Form4.List2.selectedText(), Form4.shipNumber());
  };
}

void Game::Main() {
  Startup.show();
  platform.yield();
  Form1.load();
  platform.yield();
  Form3.load();
  platform.yield();
  Startup.unload();
  Form1.show();
  Form3.show();
  platform.placeBeside(Form3, Form1, kSensorsGapPixels);
  // The player's first keys go to the helm.
  platform.activateWindow(Form1);
  Form1.Picture1.setFocus();
}

void Game::newGame() {
  // The only new game there is: the program's start, with its startup screen and a new world.
  if (platform.startProgramAgain()) ::platform::deliverClose(Form1);
}

void Game::exit() {
  platform.playSound("", false);
  platform.endProgram();
}

}  // namespace core
