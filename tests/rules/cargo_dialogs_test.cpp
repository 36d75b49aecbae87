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
  sensorsWindow.objectPicture.setPicture(mainWindow.planetPictures.picture(4));
  for (int k : {1, 37, 100}) {
    sim.doubleClick(mainWindow.planetSprites(k));
    EXPECT_TRUE(planetDialog.shown()) << k;
    EXPECT_EQ(sim.activeWindow(), &planetDialog) << k;
    EXPECT_EQ(mainWindow.planetCopy.text(), std::to_string(k));
    EXPECT_EQ(planetDialog.holdList.items(), hold()) << k;
    EXPECT_EQ(planetDialog.planetCargoList.items(), planet(k)) << k;
    EXPECT_EQ(planetDialog.holdList.selectedIndex(), -1) << k;
    EXPECT_EQ(planetDialog.planetPicture.picture(), mainWindow.planetSprites(k).picture()) << k;
    // The click before the double-click blanked the Sensors window's picture.
    EXPECT_TRUE(sensorsWindow.objectPicture.picture().empty()) << k;
  }
  EXPECT_FALSE(planetDialog.planetPicture.picture().empty());
  EXPECT_EQ(planetDialog.caption(), "Planet");
}

// No test of race, attitude or destruction: every ship trades.
TEST_F(CargoDialogs, ADoubleClickOnAnyShipOpensTheTradeDialogForIt) {
  world.ShipRace[14] = kRomulans;
  world.ShipDestroyed[15] = true;
  for (int i : {3, 14, 15}) {
    sim.doubleClick(mainWindow.shipSprites(i));
    EXPECT_TRUE(tradeDialog.shown()) << i;
    EXPECT_EQ(sim.activeWindow(), &tradeDialog) << i;
    EXPECT_EQ(tradeDialog.shipNumber.text(), std::to_string(i));
    EXPECT_FALSE(tradeDialog.shipNumber.visible());
    EXPECT_EQ(tradeDialog.holdList.items(), hold()) << i;
    EXPECT_EQ(tradeDialog.shipCargoList.items(), ship(i)) << i;
  }
  // The click before it showed the last ship it could: destroyed ship 15 is not shown.
  EXPECT_EQ(world.SensorTarget, 14);
  EXPECT_EQ(tradeDialog.caption(), "Trade");
}

TEST_F(CargoDialogs, BothDialogsStayOpenWhileTheGameRunsOn) {
  sim.doubleClick(mainWindow.planetSprites(2));
  sim.doubleClick(mainWindow.shipSprites(2));
  const double y = world.ShipY[2];
  const double left = planetDialog.left();
  sim.runFor(1000);
  EXPECT_NE(world.ShipY[2], y);
  EXPECT_TRUE(planetDialog.shown());
  EXPECT_TRUE(tradeDialog.shown());
  EXPECT_EQ(planetDialog.left(), left);
}

// Another double-click switches an open dialog and leaves it where the player put it.
TEST_F(CargoDialogs, ADoubleClickOnAnotherSpriteSwitchesTheOpenDialog) {
  sim.doubleClick(mainWindow.shipSprites(7));
  tradeDialog.setLeft(3000);
  tradeDialog.setTop(900);
  sim.doubleClick(mainWindow.shipSprites(12));
  EXPECT_EQ(tradeDialog.shipCargoList.items(), ship(12));
  EXPECT_EQ(tradeDialog.left(), 3000);
  EXPECT_EQ(tradeDialog.top(), 900);

  const Items ship7 = ship(7);
  const std::string bought = tradeDialog.shipCargoList.items()[1];
  tradeDialog.shipCargoList.setSelectedIndex(1);
  tradeDialog.buyButton.click();
  EXPECT_EQ(hold(), (Items{"Medical supplies", bought}));
  tradeDialog.holdList.setSelectedIndex(0);
  tradeDialog.sellButton.click();
  EXPECT_EQ(world.ShipCargo(2, 12), "Medical supplies");
  EXPECT_EQ(ship(7), ship7);

  sim.doubleClick(mainWindow.planetSprites(3));
  planetDialog.setLeft(1500);
  sim.doubleClick(mainWindow.planetSprites(8));
  EXPECT_EQ(planetDialog.planetCargoList.items(), planet(8));
  EXPECT_EQ(planetDialog.planetPicture.picture(), mainWindow.planetSprites(8).picture());
  EXPECT_EQ(planetDialog.left(), 1500);
}

TEST_F(CargoDialogs, TheArrowsBeamTheSelectedItem) {
  sim.doubleClick(mainWindow.planetSprites(6));
  planetDialog.holdList.setSelectedIndex(0);
  sim.click(planetDialog.beamDownArrow);
  EXPECT_TRUE(hold().empty());
  EXPECT_EQ(planetDialog.planetCargoList.items().back(), "Medical supplies");
  const std::string first = world.PlanetCargo(1, 6);
  planetDialog.planetCargoList.setSelectedIndex(0);
  sim.click(planetDialog.beamUpArrow);
  EXPECT_EQ(hold(), Items{first});
  EXPECT_TRUE(world.PlanetCargo(1, 6).empty());
}

TEST_F(CargoDialogs, TradeDoesNothing) {
  sim.doubleClick(mainWindow.shipSprites(9));
  tradeDialog.holdList.setSelectedIndex(0);
  tradeDialog.shipCargoList.setSelectedIndex(2);
  const Items ship9 = ship(9);
  tradeDialog.tradeButton.click();
  EXPECT_EQ(hold(), Items{"Medical supplies"});
  EXPECT_EQ(ship(9), ship9);
  EXPECT_EQ(tradeDialog.holdList.selectedIndex(), 0);
  EXPECT_EQ(tradeDialog.shipCargoList.selectedIndex(), 2);
}

// The close box destroys a dialog with its lists; the next double-click makes it again.
TEST_F(CargoDialogs, AClosedDialogComesBackFilledOnTheNextDoubleClick) {
  sim.doubleClick(mainWindow.planetSprites(4));
  sim.doubleClick(mainWindow.shipSprites(4));
  platform::deliverClose(planetDialog);
  platform::deliverClose(tradeDialog);
  EXPECT_FALSE(planetDialog.loaded());
  EXPECT_FALSE(tradeDialog.loaded());
  EXPECT_TRUE(planetDialog.holdList.items().empty());
  EXPECT_TRUE(planetDialog.planetCargoList.items().empty());
  EXPECT_TRUE(planetDialog.planetPicture.picture().empty());
  EXPECT_TRUE(tradeDialog.shipCargoList.items().empty());
  EXPECT_EQ(tradeDialog.shipNumber.text(), "Label1");
  EXPECT_EQ(sim.activeWindow(), nullptr);
  EXPECT_TRUE(mainWindow.loaded());

  sim.doubleClick(mainWindow.planetSprites(4));
  EXPECT_TRUE(planetDialog.shown());
  EXPECT_EQ(planetDialog.holdList.items(), hold());
  EXPECT_EQ(planetDialog.planetCargoList.items(), planet(4));
  EXPECT_EQ(planetDialog.planetPicture.picture(), mainWindow.planetSprites(4).picture());
  sim.doubleClick(mainWindow.shipSprites(4));
  EXPECT_TRUE(tradeDialog.shown());
  EXPECT_EQ(tradeDialog.shipCargoList.items(), ship(4));
  EXPECT_EQ(tradeDialog.shipNumber.text(), "4");
}

// While a dialog has the keyboard its list takes the arrows and the helm hears nothing; a
// click on the main window's view gives the helm its keys again.
TEST_F(CargoDialogs, KeysGoToTheDialogThatHasTheKeyboard) {
  namespace keys = platform::keys;
  sim.doubleClick(mainWindow.planetSprites(5));
  const double playerX = world.PlayerX;
  sim.keyDown(keys::kDown, 0);
  sim.keyDown(keys::kRight, 0);
  EXPECT_EQ(planetDialog.holdList.selectedText(), "Medical supplies");
  EXPECT_EQ(world.Heading, 0);
  EXPECT_EQ(world.PlayerX, playerX);
  sim.click(planetDialog.beamDownArrow);
  EXPECT_EQ(world.PlanetCargo(21, 5), "Medical supplies");

  sim.click(mainWindow.view);
  sim.keyDown(keys::kRight, 0);
  EXPECT_EQ(world.Heading, 1);
  EXPECT_TRUE(planetDialog.shown());
}

}  // namespace
}  // namespace core
