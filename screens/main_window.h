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
  void clickShieldsToggle();
  void clickOptionsToggle();
  void applyShieldsRule() override;

  // Runs the view refresh; the game installs it.
  std::function<void()> redraw;
  // Runs the About command; the game installs it.
  std::function<void()> about;

  // Top strip.
  platform::Label speedReadout{"Label4"};
  platform::Button pauseButton{"Command5"};  // "Pause"
  platform::Label energyNumber{"Label5"};
  platform::Shape energyFill{"Shape2"};
  platform::Shape energyFrame{"Shape1"};
  platform::Label damageNumber{"Label3"};
  platform::Shape damageFill{"Shape4"};
  platform::Shape damageFrame{"Shape3"};
  platform::DrawingArea powerFrame{"Picture5"};  // the phaser power bar; a click sets the power
  platform::Shape energyMark{"Shape6"};          // the player's energy on the power bar
  platform::Label powerNumber{"Label8"};
  platform::Shape powerFill{"Shape5"};

  // The numbered bars: energy and damage out of 2000, the phaser power out of 500.
  ValueBar energyBar{
      {.fill = energyFill, .frame = energyFrame, .number = &energyNumber, .numberGap = kNumberGap}};
  ValueBar damageBar{
      {.fill = damageFill, .frame = damageFrame, .number = &damageNumber, .numberGap = kNumberGap}};
  ValueBar powerBar{{.fill = powerFill, .frame = powerFrame, .number = &powerNumber},
                    rulebook::kPowerScale};

  // The view; its alert frame and the alert buttons belong to the alert display.
  platform::DrawingArea view{"Picture1"};

  // Inside the view.
  // Templates of the sprites made during play; the starbases' template holds their picture.
  platform::Image starbaseTemplate{"RB", 0};
  platform::Image shipTemplate{"FSA", 0};
  platform::Image hitTemplate{"Expo", 0};
  platform::Image torpedoTemplate{"Tpd", 0};
  platform::Label torpedoCrosshair{"TTarget"};
  platform::Label phaserCrosshair{"Target"};
  platform::Label sensorClickArea{"Sensor"};  // invisible click area, removed after five seconds
  platform::Image planetTemplate{"Planet", 0};
  platform::Image firstStarbaseSprite{"RB", 1};  // laid out with the window, not made in play
  platform::Image playerSprite{"EP", 8};

  platform::ControlSet<platform::Image> shipSprites{shipTemplate};
  platform::ControlSet<platform::Image> planetSprites{planetTemplate};
  platform::ControlSet<platform::Image> starbaseSprites{starbaseTemplate};
  platform::ControlSet<platform::Image> hitSprites{hitTemplate};
  platform::ControlSet<platform::Image> torpedoSprites{torpedoTemplate};

  // Panel area.
  platform::DrawingArea starChart{"Picture2"};
  platform::DrawingArea shieldsPanel{"Picture3"};
  platform::Label shieldsTitle{"Schildstaerke"};
  platform::ScrollBar shieldsSlider{"Schilde", false};
  platform::CheckBox shieldsOnBox{"Check2"};         // "Aktiviert"; no rule reads it
  platform::ScrollBar powerCopy{"HScroll4", false};  // holds the phaser power, always hidden
  platform::DrawingArea optionsPanel{"Picture4"};
  platform::CheckBox autoActivateBox{"Check1"};  // apply speed slider changes at once
  platform::ScrollBar chartZoom{"VScroll1", true};
  platform::Button shieldsToggle{"Kommunikation"};
  platform::Button optionsToggle{"Energie"};

  // Speed group.
  platform::GroupBox speedGroup{"Frame1"};
  platform::OptionButton impulseOption{"Option1"};
  platform::ScrollBar impulseSlider{"HScroll1", false};
  platform::OptionButton warpOption{"Option2"};
  platform::ScrollBar warpSlider{"HScroll2", false};
  platform::Button activateButton{"Command1"};
  platform::Button deactivateButton{"Command2"};  // no action

  // Hidden copies of values the window has always kept: their owners write them, nothing reads
  // them back.
  platform::Label speedCopy{"Label1"};
  platform::Label energyCopy{"Label6"};
  platform::Label damageCopy{"Label7"};
  platform::Label planetCopy{"SetPlanetInfo"};  // the Planet dialog's planet number

  // Timers.
  platform::Timer regenerationTimer{"Timer1", 250, true};
  platform::Timer shipStepTimer{"Timer2", 125, true};
  platform::Timer sensorAreaTimer{"Timer3", 5000, true};  // ends the Sensor click area
  platform::Timer hitAnimationTimer{"Timer4", 125, false};
  platform::Timer statusRefreshTimer{"Timer5", 1500, true};
  // The fire and explosion timers of the other ships, of every race: element i belongs to
  // ship i.
  platform::Timer fireTimerTemplate{"FerengiFire", 1000, false, 0};
  platform::Timer explosionTimerTemplate{"FerengiExplosion", 250, false, 0};
  platform::ControlSet<platform::Timer> fireTimers{fireTimerTemplate};
  platform::ControlSet<platform::Timer> explosionTimers{explosionTimerTemplate};

  // Picture stores.
  // The ships' picture sets (FS, Cardi, kling, Romu, EP) by race code, one picture per
  // heading, named by the race table.
  const std::vector<PictureStore> shipPictureSets = loadShipPictureSets();
  PictureStore planetPictures{"PTyp", 13};
  PictureStore explosionPictures{"Expl", rulebook::kExplosionFrames};
  PictureStore hitPictures{"Explosion", 3};
  platform::Image noImage{"NoImage"};  // holds the empty picture

  // Menu.
  platform::MenuItem gameMenu{"Spiel", "Game"};
  platform::MenuItem newCommand{"Neu", "New"};
  platform::MenuItem exitCommand{"Beenden", "Exit"};
  platform::MenuItem helpMenu{"Hilfe", "Help"};
  platform::MenuItem aboutCommand{"Info", "About", {platform::keys::kF1, 3}};  // Ctrl+Shift+F1

 private:
  // How far the energy and damage numbers stand left of their fill's end, in twips.
  static constexpr double kNumberGap = 20;

  static std::vector<PictureStore> loadShipPictureSets();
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
