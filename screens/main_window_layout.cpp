// Where every element of the main window stands, with its look, as the window is built.
#include "assets/picture_lookup.h"
#include "platform/window.h"
#include "rulebook/limits.h"
#include "screens/layout.h"
#include "screens/main_window.h"

namespace screens {

using platform::colors::kBlack;
using platform::colors::kBlue;
using platform::colors::kControlFace;
using platform::colors::kGreen;
using platform::colors::kRed;
using platform::colors::kWhite;
using platform::colors::kYellow;

std::vector<PictureStore> MainWindow::shipPictureSets() {
  std::vector<PictureStore> sets;
  for (const rulebook::RaceRow& race : rulebook::kRaces)
    sets.emplace_back(std::string(race.pictureSet), rulebook::kHeadings);
  return sets;
}

MainWindow::MainWindow(platform::Platform& platform) : Window(platform, "Form1") {
  setCaption("Quorvane");
  place(*this, 345, 1605, 9300, 6855);
  setFrameStyle(platform::FrameStyle::kSizable);
  setBackColor(kBlack);
  setIcon(assets::pictureFor("icon"));
  setKeyPreview(true);
  placeTopStrip();
  placeView();
  placePanels();
  placeSpeedGroup();
  placeHiddenAndTimers();
  placeMenu();
  wireBehaviours();
}

void MainWindow::placeTopStrip() {
  place(Label4, 240, 120, 2415, 255);
  transparentText(Label4, kWhite);
  place(Command5, 4560, 120, 1215, 255);
  Command5.setCaption("Pause");
  Command5.setTabIndex(17);

  transparentText(Label5, kBlack);
  Label5.setFont(kSmallFont);
  place(Label5, 5880, 120, 0, 0);
  place(Shape2, 5880, 120, 3135, 135);
  Shape2.setBorder(kWhite);
  Shape2.setFill(kGreen);
  place(Shape1, 5880, 120, 3135, 135);
  Shape1.setBorder(kWhite);

  transparentText(Label3, kWhite);
  Label3.setFont(kSmallFont);
  place(Label3, 5880, 240, 0, 0);
  place(Shape4, 5880, 240, 0, 135);
  Shape4.setBorder(kWhite);
  Shape4.setFill(kRed);
  place(Shape3, 5880, 240, 3135, 135);
  Shape3.setBorder(kWhite);

  // Front to back: each number before its fill, each fill before its frame, damage before
  // energy.
  add(Label3);
  add(Shape4);
  add(Shape3);
  add(Label5);
  add(Shape2);
  add(Shape1);
  add(Label4);
  Label5.setAutoSize(true);
  Label3.setAutoSize(true);

  place(Picture5, 120, 480, 5655, 135);
  Picture5.setBackColor(platform::Color{0, 0, 0x40});
  Picture5.setTabIndex(18);
  place(Shape6, 0, 0, 15, 255);
  Shape6.setBorder(kRed);
  transparentText(Label8, kRed);
  Label8.setFont(kSmallFont);
  Label8.initText("0");
  place(Label8, 0, 0, 0, 0);
  place(Shape5, 0, 0, 15, 135);
  Shape5.setBorder(kBlack);
  Shape5.setFill(kYellow);
  Picture5.add(Shape6);
  Picture5.add(Label8);
  Picture5.add(Shape5);
  Label8.setAutoSize(true);
  add(Picture5);
  add(Command5);
}

void MainWindow::placeView() {
  place(Picture1, 105, 735, 5670, 5580);
  Picture1.setSunkenBorder(true);
  Picture1.setBackColor(kBlack);
  Picture1.setTabIndex(0);
  place(AlertState, 105, 720, 5670, 5595);
  AlertState.setBorder(kGreen, 10);

  RB0.setPicture(assets::pictureFor("RB"));
  place(RB0, -1560, 2760, RB0.width(), RB0.height());
  RB0.setVisible(false);
  place(FSA0, 1560, 3480, 0, 0);
  FSA0.setVisible(false);
  place(Expo0, 720, 2880, 0, 0);
  Expo0.setVisible(false);
  place(Tpd0, 2400, 1680, 0, 0);

  for (platform::Label* crosshair : {&TTarget, &Target}) {
    crosshair->setFont(kCrosshairFont);
    crosshair->initText(kCrosshairGlyph);
    crosshair->setVisible(false);
  }
  place(TTarget, 2520, 240, 855, 615);
  transparentText(TTarget, kBlue);
  // The phaser crosshair's box is the area a shot hits: it keeps the size of the glyph it was
  // made for, 495 x 615, whatever the font, with the glyph in its middle.
  place(Target, 2040, 240, 495, 615);
  Target.setAlignment(platform::Alignment::kCenter);
  transparentText(Target, kRed);

  place(Sensor, 240, 2880, 2295, 1335);
  Sensor.setTransparent(true);
  place(Planet0, 840, 1320, 0, 0);
  Planet0.setVisible(false);
  place(RB1, 960, 2520, 0, 0);
  place(EP8, 2400, 2280, 735, 615);

  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &RB0, &FSA0, &Expo0, &Tpd0, &TTarget, &Target, &Sensor, &Planet0, &RB1, &EP8}) {
    Picture1.add(*control);
  }
  // Sprites made during play stand behind the crosshairs and in front of the Sensor area, so
  // that a click on any of them reaches it also in the first seconds. Front to back: the hit
  // animation, the ships, the torpedoes, the planets, the starbases; within a set the lower
  // number stands in front.
  Expo.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&FSA, &Tpd, &Planet, &RB});
  });
  FSA.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&Tpd, &Planet, &RB});
  });
  Tpd.placeNewElementsInFrontOf([this]() -> const platform::Control& {
    return firstRunTimeSprite({&Planet, &RB});
  });
  Planet.placeNewElementsInFrontOf(
      [this]() -> const platform::Control& { return firstRunTimeSprite({&RB}); });
  RB.placeNewElementsInFrontOf([this]() -> const platform::Control& { return Sensor; });
  RB.addLayoutElement(1, RB1);
  add(AlertState);

  const platform::Color alertColors[3][2] = {{kRed, kYellow}, {kYellow, kRed}, {kGreen, kBlack}};
  const char* alertCaptions[3] = {"Red Alert", "Yellow Alert", "Normal"};
  for (int k = 0; k < 3; ++k) {
    platform::Label& button = Label2[static_cast<std::size_t>(k)];
    place(button, 120 + 1080 * k, 6480, 1095, 255);
    button.setBackColor(alertColors[k][0]);
    button.setForeColor(alertColors[k][1]);
    button.setAlignment(platform::Alignment::kCenter);
    button.initText(alertCaptions[k]);
    add(button);
  }
}

void MainWindow::placePanels() {
  for (platform::DrawingArea* panel : {&Picture2, &Picture3, &Picture4}) {
    place(*panel, 5880, 480, 3135, 3135);
    panel->setSunkenBorder(true);
    panel->setBackColor(kControlFace);
  }
  Picture2.setBackColor(kBlack);
  Picture3.setVisible(false);
  Picture4.setVisible(false);
  Picture2.setTabIndex(1);
  Picture3.setTabIndex(9);
  Picture4.setTabIndex(10);

  place(Schildstaerke, 120, 120, 1095, 255);
  Schildstaerke.setBackColor(kControlFace);
  Schildstaerke.initText("Schildst\u00e4rke");
  place(Schilde, 120, 360, 2895, 255);
  Schilde.setRange(0, 500, 1, 1);
  Schilde.setTabIndex(14);
  place(Check2, 120, 720, 2895, 255);
  Check2.setCaption("Aktiviert");
  Check2.setTabIndex(15);
  place(HScroll4, 120, 1080, 2895, 255);
  HScroll4.setRange(0, rulebook::kPowerScale, 25, 1);
  HScroll4.setVisible(false);
  HScroll4.setTabIndex(16);
  Picture3.add(Schildstaerke);
  Picture3.add(Schilde);
  Picture3.add(Check2);
  Picture3.add(HScroll4);

  place(Check1, 120, 120, 2895, 375);
  Check1.setCaption("Geschwindigkeit automatisch aktivieren");
  Check1.setTabIndex(12);
  Picture4.add(Check1);

  place(VScroll1, 9000, 480, 255, 3135);
  VScroll1.setRange(20, 300, 1, 1);
  VScroll1.setValue(40);
  VScroll1.setTabIndex(13);
  place(Kommunikation, 5880, 3600, 1335, 255);
  Kommunikation.setCaption("Schilde");
  Kommunikation.setTabIndex(8);
  place(Energie, 7200, 3600, 1335, 255);
  Energie.setCaption("Optionen");
  Energie.setTabIndex(11);

  // Front to back.
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &VScroll1, &Energie, &Picture4, &Picture3, &Kommunikation, &Picture2, &Picture1}) {
    add(*control);
  }
}

void MainWindow::placeSpeedGroup() {
  place(Frame1, 5880, 4080, 3135, 1815);
  Frame1.setCaption("Geschwindigkeit");
  place(Option1, 120, 240, 1455, 255);
  Option1.setCaption("Impuls");
  Option1.setTabIndex(4);
  place(HScroll1, 120, 480, 2895, 255);
  HScroll1.setRange(0, 10, 1, 1);
  HScroll1.setTabIndex(2);
  place(Option2, 120, 840, 1215, 255);
  Option2.setCaption("Warp");
  Option2.setTabIndex(5);
  place(HScroll2, 120, 1080, 2895, 255);
  HScroll2.setRange(0, 10, 1, 1);
  HScroll2.setTabIndex(3);
  place(Command1, 120, 1440, 1335, 255);
  Command1.setCaption("Aktivieren");
  Command1.setTabIndex(6);
  place(Command2, 1560, 1440, 1335, 255);
  Command2.setCaption("Deaktivieren");
  Command2.setTabIndex(7);
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &Option1, &HScroll1, &Option2, &HScroll2, &Command1, &Command2}) {
    Frame1.add(*control);
  }
  add(Frame1);
}

const platform::Control& MainWindow::firstRunTimeSprite(
    std::initializer_list<const platform::ControlSet<platform::Image>*> sets) const {
  for (const auto* set : sets) {
    if (const platform::Image* first = set->firstLoaded()) return *first;
  }
  return Sensor;
}

void MainWindow::placeHiddenAndTimers() {
  for (platform::Label* setter : {&Label1, &Label6, &Label7, &SetPlanetInfo}) {
    setter->setVisible(false);
    add(*setter);
  }
  SetPlanetInfo.initText("Label9");
  for (platform::Timer* timer :
       {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &FerengiFire0, &FerengiExplosion0}) {
    add(*timer);
  }
}

void MainWindow::placeMenu() {
  Spiel.add(Neu);
  Spiel.add(Beenden);
  Hilfe.add(Info);
  addMenu(Spiel);
  addMenu(Hilfe);
}

}  // namespace screens
