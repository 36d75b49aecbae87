// The main window's load: a new world, built afresh at every start of the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens/panel_area.h"
#include "screens/picture_store.h"

namespace core {

class Helm;
class PlayerStatus;

class Setup {
 public:
  // The parts of the world that setup fills. The torpedo records, the Sensors window's target
  // and the hit animation's flag keep the values they start with.
  struct NewWorld {
    PlayerShip& player;
    StarField& stars;
    Planets& planets;
    Starbases& bases;
    OtherShips& ships;
    GoodsAndCargo& goods;
    std::int16_t& ChartScale;
    bool& AutoActivate;
  };

  // The main window's parts setup fills.
  struct Parts {
    screens::PanelArea& panels;
    const platform::DrawingArea& view;
    platform::CheckBox& autoActivateBox;
    platform::ControlSet<platform::Image>& planetSprites;
    const screens::PictureStore& planetPictures;
    platform::ControlSet<platform::Image>& shipSprites;
    const std::vector<screens::PictureStore>& shipPictureSets;
    platform::ControlSet<platform::Image>& starbaseSprites;
  };

  // Fills the new world with draws from Rnd, reseeded from worldSeed or, without one, the
  // platform's time of day; reads the AutoActivate option from the platform's settings store;
  // loads the main window's sprites and sets its speed readout and bars.
  Setup(NewWorld world, platform::Random& Rnd, platform::Platform& platform, Parts parts,
        std::optional<double> worldSeed, PlayerStatus& status, Helm& helm)
      : world_(world),
        Rnd_(Rnd),
        platform_(platform),
        parts_(parts),
        worldSeed_(worldSeed),
        status_(status),
        helm_(helm) {}

  void run();

 private:
  void readAutoActivate();
  void placeStars();
  void createPlanets();
  void createShips();
  void createStarbases();
  std::string randomGood();

  NewWorld world_;
  platform::Random& Rnd_;
  platform::Platform& platform_;
  Parts parts_;
  const std::optional<double> worldSeed_;
  PlayerStatus& status_;
  Helm& helm_;
};

}  // namespace core
