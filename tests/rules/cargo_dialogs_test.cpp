// The Planet and Trade dialogs as the player meets them: opened by double-clicks on sprites,
// switched by further double-clicks, closed with the close box and opened again, and holding
// the keyboard while they have it.
#include <string>

#include "platform/input.h"
#include "platform/keys.h"
#include "tests/rules/cargo_fixture.h"

namespace core {
namespace {

using CargoDialogs = CargoGame;

TEST_F(CargoDialogs, ADoubleClickOnAPlanetOpensThePlanetDialogForIt) {
  form3.objectPicture.setPicture(form1.planetPictures.picture(4));
  for (int k : {1, 37, 100}) {
    sim.doubleClick(form1.planetSprites(k));
    EXPECT_TRUE(form2.shown()) << k;
    EXPECT_EQ(sim.activeWindow(), &form2) << k;
    EXPECT_EQ(form1.planetCopy.text(), std::to_string(k));
    EXPECT_EQ(form2.holdList.items(), hold()) << k;
    EXPECT_EQ(form2.planetCargoList.items(), planet(k)) << k;
    EXPECT_EQ(form2.holdList.selectedIndex(), -1) << k;
    EXPECT_EQ(form2.planetPicture.picture(), form1.planetSprites(k).picture()) << k;
    // The click before the double-click blanked the Sensors window's picture.
    EXPECT_TRUE(form3.objectPicture.picture().empty()) << k;
  }
  EXPECT_FALSE(form2.planetPicture.picture().empty());
  EXPECT_EQ(form2.caption(), "Planet");
}

// No test of race, attitude or destruction: every ship trades.
TEST_F(CargoDialogs, ADoubleClickOnAnyShipOpensTheTradeDialogForIt) {
  world.ShipRace[14] = kRomulans;
  world.ShipDestroyed[15] = true;
  for (int i : {3, 14, 15}) {
    sim.doubleClick(form1.shipSprites(i));
    EXPECT_TRUE(form4.shown()) << i;
    EXPECT_EQ(sim.activeWindow(), &form4) << i;
    EXPECT_EQ(form4.shipNumber.text(), std::to_string(i));
    EXPECT_FALSE(form4.shipNumber.visible());
    EXPECT_EQ(form4.holdList.items(), hold()) << i;
    EXPECT_EQ(form4.shipCargoList.items(), ship(i)) << i;
  }
  // The click before it showed the last ship it could: destroyed ship 15 is not shown.
  EXPECT_EQ(world.SensorTarget, 14);
  EXPECT_EQ(form4.caption(), "Trade");
}

TEST_F(CargoDialogs, BothDialogsStayOpenWhileTheGameRunsOn) {
  sim.doubleClick(form1.planetSprites(2));
  sim.doubleClick(form1.shipSprites(2));
  const double y = world.ShipY[2];
  const double left = form2.left();
  sim.runFor(1000);
  EXPECT_NE(world.ShipY[2], y);
  EXPECT_TRUE(form2.shown());
  EXPECT_TRUE(form4.shown());
  EXPECT_EQ(form2.left(), left);
}

// Another double-click switches an open dialog and leaves it where the player put it.
TEST_F(CargoDialogs, ADoubleClickOnAnotherSpriteSwitchesTheOpenDialog) {
  sim.doubleClick(form1.shipSprites(7));
  form4.setLeft(3000);
  form4.setTop(900);
  sim.doubleClick(form1.shipSprites(12));
  EXPECT_EQ(form4.shipCargoList.items(), ship(12));
  EXPECT_EQ(form4.left(), 3000);
  EXPECT_EQ(form4.top(), 900);

  const Items ship7 = ship(7);
  const std::string bought = form4.shipCargoList.items()[1];
  form4.shipCargoList.setSelectedIndex(1);
  form4.buyButton.click();
  EXPECT_EQ(hold(), (Items{"Medical supplies", bought}));
  form4.holdList.setSelectedIndex(0);
  form4.sellButton.click();
  EXPECT_EQ(world.ShipCargo(2, 12), "Medical supplies");
  EXPECT_EQ(ship(7), ship7);

  sim.doubleClick(form1.planetSprites(3));
  form2.setLeft(1500);
  sim.doubleClick(form1.planetSprites(8));
  EXPECT_EQ(form2.planetCargoList.items(), planet(8));
  EXPECT_EQ(form2.planetPicture.picture(), form1.planetSprites(8).picture());
  EXPECT_EQ(form2.left(), 1500);
}

TEST_F(CargoDialogs, TheArrowsBeamTheSelectedItem) {
  sim.doubleClick(form1.planetSprites(6));
  form2.holdList.setSelectedIndex(0);
  sim.click(form2.beamDownArrow);
  EXPECT_TRUE(hold().empty());
  EXPECT_EQ(form2.planetCargoList.items().back(), "Medical supplies");
  const std::string first = world.PlanetCargo(1, 6);
  form2.planetCargoList.setSelectedIndex(0);
  sim.click(form2.beamUpArrow);
  EXPECT_EQ(hold(), Items{first});
  EXPECT_TRUE(world.PlanetCargo(1, 6).empty());
}

TEST_F(CargoDialogs, TradeDoesNothing) {
  sim.doubleClick(form1.shipSprites(9));
  form4.holdList.setSelectedIndex(0);
  form4.shipCargoList.setSelectedIndex(2);
  const Items ship9 = ship(9);
  form4.tradeButton.click();
  EXPECT_EQ(hold(), Items{"Medical supplies"});
  EXPECT_EQ(ship(9), ship9);
  EXPECT_EQ(form4.holdList.selectedIndex(), 0);
  EXPECT_EQ(form4.shipCargoList.selectedIndex(), 2);
}

// The close box destroys a dialog with its lists; the next double-click makes it again.
TEST_F(CargoDialogs, AClosedDialogComesBackFilledOnTheNextDoubleClick) {
  sim.doubleClick(form1.planetSprites(4));
  sim.doubleClick(form1.shipSprites(4));
  platform::deliverClose(form2);
  platform::deliverClose(form4);
  EXPECT_FALSE(form2.loaded());
  EXPECT_FALSE(form4.loaded());
  EXPECT_TRUE(form2.holdList.items().empty());
  EXPECT_TRUE(form2.planetCargoList.items().empty());
  EXPECT_TRUE(form2.planetPicture.picture().empty());
  EXPECT_TRUE(form4.shipCargoList.items().empty());
  EXPECT_EQ(form4.shipNumber.text(), "Label1");
  EXPECT_EQ(sim.activeWindow(), nullptr);
  EXPECT_TRUE(form1.loaded());

  sim.doubleClick(form1.planetSprites(4));
  EXPECT_TRUE(form2.shown());
  EXPECT_EQ(form2.holdList.items(), hold());
  EXPECT_EQ(form2.planetCargoList.items(), planet(4));
  EXPECT_EQ(form2.planetPicture.picture(), form1.planetSprites(4).picture());
  sim.doubleClick(form1.shipSprites(4));
  EXPECT_TRUE(form4.shown());
  EXPECT_EQ(form4.shipCargoList.items(), ship(4));
  EXPECT_EQ(form4.shipNumber.text(), "4");
}

// While a dialog has the keyboard its list takes the arrows and the helm hears nothing; a
// click on the main window's view gives the helm its keys again.
TEST_F(CargoDialogs, KeysGoToTheDialogThatHasTheKeyboard) {
  namespace keys = platform::keys;
  sim.doubleClick(form1.planetSprites(5));
  const double playerX = world.PlayerX;
  sim.keyDown(keys::kDown, 0);
  sim.keyDown(keys::kRight, 0);
  EXPECT_EQ(form2.holdList.selectedText(), "Medical supplies");
  EXPECT_EQ(world.Heading, 0);
  EXPECT_EQ(world.PlayerX, playerX);
  sim.click(form2.beamDownArrow);
  EXPECT_EQ(world.PlanetCargo(21, 5), "Medical supplies");

  sim.click(form1.view);
  sim.keyDown(keys::kRight, 0);
  EXPECT_EQ(world.Heading, 1);
  EXPECT_TRUE(form2.shown());
}

}  // namespace
}  // namespace core
