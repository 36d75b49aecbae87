// The main window: the view of space with its alert frame, the top strip of readouts and bars,
// the chart, shields and options panels with their toggles, the speed group, the alert buttons
// and the menu. The layout places every element; the window's own behaviours are the panel
// toggles, the alert display, the end of the Sensor click area and the menu commands.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "rulebook/limits.h"
#include "rulebook/races.h"
#include "screens/alert_display.h"
#include "screens/panel_area.h"
#include "screens/picture_store.h"
#include "screens/value_bar.h"

namespace screens {

// What the player's status shows on the main window: the bars of the top strip, the phaser
// power bar with its mark at the player's energy, and the hidden copies of the three values
// that the window has always kept.
struct StatusGauges {
  ValueBar& energyBar;
  ValueBar& damageBar;
  ValueBar& powerBar;
  platform::Shape& energyMark;
  platform::Label& energyCopy;
  platform::Label& damageCopy;
  platform::ScrollBar& powerCopy;
};

class MainWindow : public platform::Window, public AlertDisplay, public PanelArea {
 public:
  explicit MainWindow(platform::Platform& platform);

  // The parts the player's status shows its values on.
  StatusGauges statusGauges();

  // Panel toggles: the shields button and the options button.
  void clickKommunikation();
  void clickEnergie();
  void applyShieldsRule() override;

  // Runs the view refresh; the game installs it.
  std::function<void()> redraw;
  // Runs the About command; the game installs it.
  std::function<void()> about;

  // Top strip.
  platform::Label Label4{"Label4"};            // speed readout
  platform::Button Command5{"Command5"};       // "Pause"
  platform::Label Label5{"Label5"};            // energy number
  platform::Shape Shape2{"Shape2"};            // energy fill
  platform::Shape Shape1{"Shape1"};            // energy bar frame
  platform::Label Label3{"Label3"};            // damage number
  platform::Shape Shape4{"Shape4"};            // damage fill
  platform::Shape Shape3{"Shape3"};            // damage bar frame
  platform::DrawingArea Picture5{"Picture5"};  // phaser power bar
  platform::Shape Shape6{"Shape6"};            // energy marker on the power bar
  platform::Label Label8{"Label8"};            // phaser power number
  platform::Shape Shape5{"Shape5"};            // phaser power fill

  // The numbered bars: energy and damage out of 2000, the phaser power out of 500.
  ValueBar energyBar{{.fill = Shape2, .frame = Shape1, .number = &Label5, .numberGap = kNumberGap}};
  ValueBar damageBar{{.fill = Shape4, .frame = Shape3, .number = &Label3, .numberGap = kNumberGap}};
  ValueBar powerBar{{.fill = Shape5, .frame = Picture5, .number = &Label8}, rulebook::kPowerScale};

  // The view; its alert frame and the alert buttons belong to the alert display.
  platform::DrawingArea Picture1{"Picture1"};

  // Inside the view.
  platform::Image RB0{"RB", 0};          // holds the starbase picture; template of the starbases
  platform::Image FSA0{"FSA", 0};        // template of the ship sprites
  platform::Image Expo0{"Expo", 0};      // template of the phaser hit sprite
  platform::Image Tpd0{"Tpd", 0};        // template of the torpedo sprites
  platform::Label TTarget{"TTarget"};    // torpedo crosshair
  platform::Label Target{"Target"};      // phaser crosshair
  platform::Label Sensor{"Sensor"};      // invisible click area, removed after five seconds
  platform::Image Planet0{"Planet", 0};  // template of the planet sprites
  platform::Image RB1{"RB", 1};          // starbase 1's sprite
  platform::Image EP8{"EP", 8};          // the player's ship

  platform::ControlSet<platform::Image> FSA{FSA0};
  platform::ControlSet<platform::Image> Planet{Planet0};
  platform::ControlSet<platform::Image> RB{RB0};
  platform::ControlSet<platform::Image> Expo{Expo0};
  platform::ControlSet<platform::Image> Tpd{Tpd0};

  // Panel area.
  platform::DrawingArea Picture2{"Picture2"};      // star chart
  platform::DrawingArea Picture3{"Picture3"};      // shields panel
  platform::Label Schildstaerke{"Schildstaerke"};  // the shields panel's title
  platform::ScrollBar Schilde{"Schilde", false};
  platform::CheckBox Check2{"Check2"};
  platform::ScrollBar HScroll4{"HScroll4", false};  // holds the phaser power, always hidden
  platform::DrawingArea Picture4{"Picture4"};       // options panel
  platform::CheckBox Check1{"Check1"};              // apply speed slider changes at once
  platform::ScrollBar VScroll1{"VScroll1", true};   // chart zoom
  platform::Button Kommunikation{"Kommunikation"};  // shields toggle, despite its name
  platform::Button Energie{"Energie"};              // options toggle

  // Speed group.
  platform::GroupBox Frame1{"Frame1"};
  platform::OptionButton Option1{"Option1"};        // impulse
  platform::ScrollBar HScroll1{"HScroll1", false};  // impulse slider
  platform::OptionButton Option2{"Option2"};        // warp
  platform::ScrollBar HScroll2{"HScroll2", false};  // warp slider
  platform::Button Command1{"Command1"};            // "Activate"
  platform::Button Command2{"Command2"};            // "Deactivate", no action

  // Hidden setters: setting the text runs the owner's reaction.
  platform::Label Label1{"Label1"};                // speed
  platform::Label Label6{"Label6"};                // energy
  platform::Label Label7{"Label7"};                // damage
  platform::Label SetPlanetInfo{"SetPlanetInfo"};  // the Planet dialog's planet number

  // Timers.
  platform::Timer Timer1{"Timer1", 250, true};   // regeneration
  platform::Timer Timer2{"Timer2", 125, true};   // ship step
  platform::Timer Timer3{"Timer3", 5000, true};  // ends the Sensor click area
  platform::Timer Timer4{"Timer4", 125, false};  // phaser hit animation
  platform::Timer Timer5{"Timer5", 1500, true};  // status refresh
  // Despite their names, the fire and explosion timers serve the ships of every race: element
  // i belongs to ship i.
  platform::Timer FerengiFire0{"FerengiFire", 1000, false, 0};
  platform::Timer FerengiExplosion0{"FerengiExplosion", 250, false, 0};
  platform::ControlSet<platform::Timer> FerengiFire{FerengiFire0};
  platform::ControlSet<platform::Timer> FerengiExplosion{FerengiExplosion0};

  // Picture stores.
  // The ships' picture sets (FS, Cardi, kling, Romu, EP) by race code, one picture per
  // heading, named by the race table.
  const std::vector<PictureStore> ShipSets = shipPictureSets();
  PictureStore PTyp{"PTyp", 13};
  PictureStore Expl{"Expl", rulebook::kExplosionFrames};
  PictureStore Explosion{"Explosion", 3};
  platform::Image NoImage{"NoImage"};  // the empty picture

  // Menu.
  platform::MenuItem Spiel{"Spiel", "Game"};
  platform::MenuItem Neu{"Neu", "New"};
  platform::MenuItem Beenden{"Beenden", "Exit"};
  platform::MenuItem Hilfe{"Hilfe", "Help"};
  platform::MenuItem Info{"Info", "About", {platform::keys::kF1, 3}};  // Ctrl+Shift+F1

 private:
  // How far the energy and damage numbers stand left of their fill's end, in twips.
  static constexpr double kNumberGap = 20;

  static std::vector<PictureStore> shipPictureSets();
  void placeWindowElements();
  void placePowerBar();
  void placeView();
  void placePanelContents();
  void placeSpeedGroup();
  void placeMenu();
  void wireBehaviours();
  // The frontmost sprite made during play among some sets, taken in order; the Sensor area
  // when none has one.
  const platform::Control& firstRunTimeSprite(
      std::initializer_list<const platform::ControlSet<platform::Image>*> sets) const;
  // A toggle that showed its panel offers the chart next, and reads "Starchart".
  static void offerChart(platform::Button& toggle, bool& offersChart);
  // A toggle that offers the chart brings it back and takes its own caption.
  void showChartAgain(platform::Button& toggle, bool& offersChart, const char* caption);

  // Whether each toggle brings the chart back at its next click, rather than its own panel;
  // each toggle keeps its own, so both can offer the chart at once.
  bool shieldsToggleOffersChart_ = false;
  bool optionsToggleOffersChart_ = false;
};

}  // namespace screens
