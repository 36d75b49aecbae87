// One run of the game: the windows, the world and the rules that connect them. Main brings the
// game up; from then on everything happens in the handlers of events and timer ticks.
#pragma once

#include <string>

#include "core/world.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/main_window.h"
#include "screens/sensors_window.h"
#include "screens/startup_screen.h"

namespace core {

class Game {
 public:
  explicit Game(platform::Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The start sequence: startup screen, main window, Sensors window, both shown.
  void Main();

  // Public operations of the main window.
  void ZRedraw();
  void XMovStars(double x);
  void YMovStars(double x);

  // The status refresh: hands Energy and Damage to their setters and to the Sensors window
  // while it follows the player's ship, then yields.
  void statusRefresh();

  // How the other ships react to the player, applied by the view refresh.
  void HostileReaction(int i);
  void CeaseFire(int i);

  // What the other rules push into the Sensors window, each only while the window follows the
  // ship concerned: a ship's readouts, a destroyed ship's readouts, a ship's picture after it
  // turned, and the player's readouts and picture.
  void pushShipReadouts(int i);
  void pushShipDestroyed(int i);
  void pushShipPicture(int i);
  void pushOwnShipReadouts();
  void pushOwnShipPicture();

  // The picture of a race's ship at a heading; the empty picture for an unknown race.
  platform::Picture ShipPicture(int race, int heading) const;

  platform::Platform& platform;
  platform::Random Rnd;
  World world;
  screens::StartupScreen Startup;
  screens::MainWindow Form1;
  screens::SensorsWindow Form3;

 private:
  void wireHandlers();

  // The main window's load: a new world.
  void setup();
  void readAutoActivate();
  void placeStars();
  void createPlanets();
  void createShips();
  void createStarbases();
  std::string randomGood();

  // Speed readout: rebuilds Label4 from the speed in Label1.
  void showSpeed();
  // Energy and damage setters: limit the value and show it in its bar.
  void setEnergyFromLabel();
  void setDamageFromLabel();

  void pause();
  void exit();

  // Sensors window: what a click on a sprite shows.
  void showShip(int i);
  void showOwnShip();
  void showStarbase(int k);
  void clickPlanet();

  // The chart point of a world position.
  double chartX(double x) const;
  double chartY(double y) const;
  void placeSprite(platform::Image& sprite, double x, double y);
  void refreshChart();
  void refreshStarbases();
  void refreshPlanets();
  void refreshShips();
};

}  // namespace core
