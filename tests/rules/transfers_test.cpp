// The four transfers and the two list refreshes: what moves where, what is refused, and what
// the dialogs' lists show afterwards.
#include <functional>
#include <string>
#include <vector>

#include "tests/rules/cargo_fixture.h"

namespace core {
namespace {

using Transfers = CargoGame;

// Slots 1..4 of a table.
Items firstSlots(const cargo::GoodsTable& table) {
  // Empty slots come back as empty strings, so a comparison shows which slot an item left or
  // entered. The dialogs' lists cannot show that, because they leave empty slots out.
  return {table[1], table[2], table[3], table[4]};
}

// Overwrites the whole table: the given names go into slots 1 upward and every slot after them is
// blanked, so nothing from an earlier case survives. Passing {} empties the table. Slots count
// from 1 and the vector from 0, hence the slot - 1.
void setSlots(cargo::GoodsTable& table, const Items& slots) {
  for (int slot = 1; slot <= cargo::GoodsTable::kSlots; ++slot) {
    table[slot] = slot <= static_cast<int>(slots.size()) ? slots[slot - 1] : "";
  }
}

// Each operation takes the first slot that holds the name and puts the item into the first empty
// slot of the other table. BeamDown, for example, empties hold slot 1, not slot 4, and fills
// planet slot 2, the gap between Biomass and Gagh.
TEST_F(Transfers, EachOperationMovesOneItemAndRunsItsRefreshesInTurn) {
  struct Case {
    const char* name;
    std::function<void(cargo::Transfers&)> run;
    Items holdAfter;
    Items planetAfter;
    Items shipAfter;
    // True for the two trades, which refill the Trade dialog's lists as well as the Planet
    // dialog's.
    bool refreshesTradeLists;
  };
  const Case cases[] = {
      {"BeamDown",
       [](cargo::Transfers& t) { t.BeamDown("Gagh"); },
       {"", "", "Trilithium", "Gagh"},
       {"Biomass", "Gagh", "Gagh", ""},
       {"", "Romulan ale", "Gagh", ""},
       false},
      {"BeamUp",
       [](cargo::Transfers& t) { t.BeamUp("Gagh"); },
       {"Gagh", "Gagh", "Trilithium", "Gagh"},
       {"Biomass", "", "", ""},
       {"", "Romulan ale", "Gagh", ""},
       false},
      {"TradeSell",
       [](cargo::Transfers& t) { t.TradeSell("Gagh", 12); },
       {"", "", "Trilithium", "Gagh"},
       {"Biomass", "", "Gagh", ""},
       {"Gagh", "Romulan ale", "Gagh", ""},
       true},
      {"TradeBuy",
       [](cargo::Transfers& t) { t.TradeBuy("Gagh", 12); },
       {"Gagh", "Gagh", "Trilithium", "Gagh"},
       {"Biomass", "", "Gagh", ""},
       {"", "Romulan ale", "", ""},
       true},
  };
  for (const Case& c : cases) {
    // All three tables are set again for each case, so the expected slots don't depend on the
    // order of the cases. This comes before the dialogs' lists are filled, so that the lists start
    // out matching the tables.
    setSlots(world.Hold, {"Gagh", "", "Trilithium", "Gagh"});
    setSlots(world.PlanetCargo.of(7), {"Biomass", "", "Gagh"});
    setSlots(world.ShipCargo.of(12), {"", "Romulan ale", "Gagh"});
    setPlanet(7);
    transfers.Trade(12);
    // Taken after the lists were filled and before the operation runs: this is what the Trade
    // dialog must still show after a beam.
    const Items holdBefore = hold();
    const Items shipBefore = ship(12);

    c.run(transfers);

    EXPECT_EQ(firstSlots(world.Hold), c.holdAfter) << c.name;
    EXPECT_EQ(firstSlots(world.PlanetCargo.of(7)), c.planetAfter) << c.name;
    EXPECT_EQ(firstSlots(world.ShipCargo.of(12)), c.shipAfter) << c.name;
    EXPECT_EQ(planetDialog.holdList.items(), hold()) << c.name;
    EXPECT_EQ(planetDialog.planetCargoList.items(), planet(7)) << c.name;
    // A beam leaves the Trade dialog's lists as they were.
    EXPECT_EQ(tradeDialog.holdList.items(), c.refreshesTradeLists ? hold() : holdBefore) << c.name;
    EXPECT_EQ(tradeDialog.shipCargoList.items(), c.refreshesTradeLists ? ship(12) : shipBefore)
        << c.name;
  }
}

// Neither dialog is loaded yet, so the first refresh that touches one loads it. The order of the
// two load events is therefore the order of the refreshes.
TEST_F(Transfers, ATradeRefreshesThePlanetListsBeforeTheTradeLists) {
  std::vector<std::string> created;
  planetDialog.onLoad = [&] { created.push_back("Planet"); };
  tradeDialog.onLoad = [&] { created.push_back("Trade"); };
  transfers.TradeSell("Medical supplies", 3);
  EXPECT_EQ(created, (std::vector<std::string>{"Planet", "Trade"}));
}

// Neither dialog was opened: the trade creates both unseen, and the Planet dialog shows the
// hold and the empty planet 0.
TEST_F(Transfers, ATradeBeforeThePlanetDialogWasOpenedFillsItForPlanetZero) {
  // The name is copied first because the purchase empties that slot. The slot comes first in the
  // call and the ship second.
  const std::string bought = world.ShipCargo(1, 4);
  transfers.TradeBuy(bought, 4);
  EXPECT_TRUE(planetDialog.loaded());
  EXPECT_FALSE(planetDialog.shown());
  // The hold starts with Medical supplies in slot 1, so the purchase lands in slot 2 and is listed
  // second.
  EXPECT_EQ(planetDialog.holdList.items(), (Items{"Medical supplies", bought}));
  EXPECT_TRUE(planetDialog.planetCargoList.items().empty());
  EXPECT_TRUE(tradeDialog.loaded());
  EXPECT_FALSE(tradeDialog.shown());
  EXPECT_EQ(tradeDialog.shipCargoList.items(), ship(4));
  EXPECT_EQ(sim.activeWindow(), &mainWindow);
  EXPECT_EQ(mainWindow.planetCopy.text(), "Label9");
}

// Each of these planets starts with slots 1 to 20 taken, which makes 21 the first free one. The
// item is beamed back up at the end of each pass, since the hold has only this one to give.
TEST_F(Transfers, AtTheStartMedicalSuppliesGoesDownToTheTwentyFirstSlotOfAnyPlanet) {
  for (int p : {1, 2, 50, 100}) {
    setPlanet(p);
    transfers.BeamDown("Medical supplies");
    EXPECT_TRUE(world.Hold[1].empty()) << p;
    EXPECT_EQ(world.PlanetCargo(21, p), "Medical supplies") << p;
    EXPECT_TRUE(planetDialog.holdList.items().empty()) << p;
    // Stops the test here if the count is wrong, so that back() is not called on an empty list.
    ASSERT_EQ(planetDialog.planetCargoList.items().size(), 21u) << p;
    EXPECT_EQ(planetDialog.planetCargoList.items().back(), "Medical supplies") << p;
    // Back into the hold for the next planet.
    transfers.BeamUp("Medical supplies");
    EXPECT_EQ(hold(), Items{"Medical supplies"}) << p;
  }
}

// The last slot on both sides: an item held only in the source's slot 50 moves into a
// destination holding 49 items, whose only free slot is its last.
TEST_F(Transfers, AnItemMovesFromTheLastSlotIntoTheLastFreeSlot) {
  struct Case {
    const char* name;
    // References to the world's own tables, so the loop prepares and checks the same slots that
    // the operation changes.
    cargo::GoodsTable& source;
    cargo::GoodsTable& destination;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"BeamDown", world.Hold, world.PlanetCargo.of(7), [this] { transfers.BeamDown("Latinum"); }},
      {"BeamUp", world.PlanetCargo.of(7), world.Hold, [this] { transfers.BeamUp("Latinum"); }},
      {"TradeSell", world.Hold, world.ShipCargo.of(12),
       [this] { transfers.TradeSell("Latinum", 12); }},
      {"TradeBuy", world.ShipCargo.of(12), world.Hold,
       [this] { transfers.TradeBuy("Latinum", 12); }},
  };
  constexpr int kLast = cargo::GoodsTable::kSlots;
  setPlanet(7);
  for (const Case& c : cases) {
    // The hold is the source in one case and the destination in the next, so both tables are
    // rewritten in full each time. The source ends up with its one item in slot 50; the
    // destination has slots 1 to 49 filled and slot 50 blank.
    setSlots(c.source, {});
    c.source[kLast] = "Latinum";
    setSlots(c.destination, Items(kLast - 1, "Gagh"));
    c.run();
    EXPECT_TRUE(c.source[kLast].empty()) << c.name;
    EXPECT_EQ(c.destination[kLast], "Latinum") << c.name;
  }
}

// Trilithium lies in slots 3 and 6. Beaming up takes the one in slot 3, and beaming down puts it
// back there rather than in slot 7, because the search for a free slot starts from the front.
TEST_F(Transfers, AFreedSlotIsTheFirstToBeFilledAgain) {
  setSlots(world.PlanetCargo.of(5),
           {"Gagh", "Biomass", "Trilithium", "Corbonite", "Gagh", "Trilithium"});
  setPlanet(5);
  transfers.BeamUp("Trilithium");
  EXPECT_TRUE(world.PlanetCargo(3, 5).empty());
  EXPECT_EQ(world.PlanetCargo(6, 5), "Trilithium");
  EXPECT_EQ(hold(), (Items{"Medical supplies", "Trilithium"}));
  transfers.BeamDown("Trilithium");
  EXPECT_EQ(world.PlanetCargo(3, 5), "Trilithium");
  // Index 2 is slot 3 here only because slots 1 and 2 are both filled.
  EXPECT_EQ(planetDialog.planetCargoList.items()[2], "Trilithium");
}

TEST_F(Transfers, BuyingAndSellingBackLeavesTheShipAsItWas) {
  // A copy, not a reference: it has to keep the cargo as it was while the two trades change the
  // ship's table.
  const cargo::GoodsTable before = world.ShipCargo.of(6);
  const std::string item = world.ShipCargo(1, 6);
  transfers.TradeBuy(item, 6);
  EXPECT_TRUE(world.ShipCargo(1, 6).empty());
  // Slot 1 is the ship's first free slot again after the purchase, so the item returns to its old
  // place and even the slot order matches.
  transfers.TradeSell(item, 6);
  EXPECT_EQ(firstSlots(world.ShipCargo.of(6)), firstSlots(before));
  EXPECT_EQ(ship(6), before.items());
  EXPECT_EQ(hold(), Items{"Medical supplies"});
}

// Where the item cannot leave or cannot enter, no table changes and the lists still refresh.
TEST_F(Transfers, NothingIsLostOrMadeWhenAnItemCannotMove) {
  struct Case {
    const char* name;
    // Runs before the lists are filled and the snapshots are taken, so its changes count as part
    // of the starting state.
    std::function<void()> arrange;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"beaming up into a full hold", [this] { fill(world.Hold, "Artefacts"); },
       [this] { transfers.BeamUp(world.PlanetCargo(1, 9)); }},
      {"beaming down to a planet that holds 50 items",
       [this] { fill(world.PlanetCargo.of(9), "Gagh"); },
       [this] { transfers.BeamDown("Medical supplies"); }},
      {"selling to a full ship", [this] { fill(world.ShipCargo.of(2), "Gagh"); },
       [this] { transfers.TradeSell("Medical supplies", 2); }},
      {"buying into a full hold", [this] { fill(world.Hold, "Biomass"); },
       [this] { transfers.TradeBuy(world.ShipCargo(1, 2), 2); }},
      {"beaming down what the hold does not hold", [] {},
       [this] { transfers.BeamDown("Trilithium"); }},
      {"beaming up another case of a name", [this] { world.PlanetCargo(1, 9) = "Gagh"; },
       [this] { transfers.BeamUp("gagh"); }},
      {"buying what the ship does not hold", [this] { world.ShipCargo.of(2) = {}; },
       [this] { transfers.TradeBuy("Gagh", 2); }},
  };
  for (const Case& c : cases) {
    // Only the hold is put back for each case. Planet 9 and ship 2 keep what the earlier cases
    // left in them.
    world.Hold = {};
    world.Hold[1] = "Medical supplies";
    c.arrange();
    setPlanet(9);
    transfers.Trade(2);
    // Serves as a marker: refilling the list clears the selection, which proves the refresh ran
    // even though the items are the same.
    planetDialog.planetCargoList.setSelectedIndex(0);
    const Items holdBefore = hold();
    const Items planetBefore = planet(9);
    const Items shipBefore = ship(2);

    c.run();

    EXPECT_EQ(hold(), holdBefore) << c.name;
    EXPECT_EQ(planet(9), planetBefore) << c.name;
    EXPECT_EQ(ship(2), shipBefore) << c.name;
    // The refreshes ran: the selection is gone.
    EXPECT_EQ(planetDialog.planetCargoList.selectedIndex(), -1) << c.name;
  }
}

// The Trade dialog still lists an item that was beamed down since: selling it takes nothing
// from the hold and puts nothing into the ship.
TEST_F(Transfers, SellingWhatAnOlderListShowsMakesNothing) {
  // Opening the dialog fills its lists while the item is still in the hold. The beam that follows
  // refreshes only the Planet dialog, which leaves the Trade dialog's hold list out of date.
  game.dialogs.openTrade(8);
  setPlanet(3);
  transfers.BeamDown("Medical supplies");
  ASSERT_EQ(tradeDialog.holdList.items(), Items{"Medical supplies"});
  const Items shipBefore = ship(8);

  tradeDialog.holdList.setSelectedIndex(0);
  // The button passes on the name selected in the old list. The hold no longer has it, so nothing
  // moves, but the refresh still brings the list up to date.
  tradeDialog.sellButton.click();

  EXPECT_EQ(ship(8), shipBefore);
  EXPECT_TRUE(hold().empty());
  EXPECT_TRUE(tradeDialog.holdList.items().empty());
  EXPECT_EQ(world.PlanetCargo(21, 3), "Medical supplies");
}

// The arrows and the Sell and Buy buttons with nothing selected pass an empty name: no table
// changes, both dialogs' lists are filled again and nothing stays selected.
TEST_F(Transfers, AButtonWithNothingSelectedChangesNoTable) {
  game.dialogs.openPlanet(4, mainWindow.planetSprites(4).picture());
  game.dialogs.openTrade(5);
  struct Case {
    const char* name;
    std::function<void()> press;
    // The list on the receiving side of the button. A selection there must not be taken for the
    // item to move, and it must be gone after the refresh.
    platform::ListBox& selectedElsewhere;
  };
  const Case cases[] = {
      {"down arrow", [&] { planetDialog.beamDownArrow.onClick(); }, planetDialog.planetCargoList},
      {"up arrow", [&] { planetDialog.beamUpArrow.onClick(); }, planetDialog.holdList},
      {"Sell", [&] { tradeDialog.sellButton.click(); }, tradeDialog.shipCargoList},
      {"Buy", [&] { tradeDialog.buyButton.click(); }, tradeDialog.holdList},
  };
  for (const Case& c : cases) {
    const Items holdBefore = hold();
    const Items planetBefore = planet(4);
    const Items shipBefore = ship(5);
    c.selectedElsewhere.setSelectedIndex(0);

    c.press();

    EXPECT_EQ(hold(), holdBefore) << c.name;
    EXPECT_EQ(planet(4), planetBefore) << c.name;
    EXPECT_EQ(ship(5), shipBefore) << c.name;
    EXPECT_EQ(c.selectedElsewhere.selectedIndex(), -1) << c.name;
    EXPECT_EQ(planetDialog.holdList.items(), holdBefore) << c.name;
    EXPECT_EQ(planetDialog.planetCargoList.items(), planetBefore) << c.name;
  }
}

// Writing to the cargo table does not update the list by itself. Assigning the same planet number
// again does: the list drops from 20 names to 19 and loses its selection.
TEST_F(Transfers, EveryAssignmentOfThePlanetNumberRefillsThePlanetLists) {
  setPlanet(6);
  planetDialog.planetCargoList.setSelectedIndex(3);
  world.PlanetCargo(2, 6) = "";
  setPlanet(6);
  EXPECT_EQ(planetDialog.planetCargoList.items(), planet(6));
  EXPECT_EQ(planetDialog.planetCargoList.items().size(), 19u);
  EXPECT_EQ(planetDialog.planetCargoList.selectedIndex(), -1);
  // Planet 0, the one before any planet is named, has no cargo.
  transfers.showPlanet(0);
  EXPECT_TRUE(planetDialog.planetCargoList.items().empty());
  EXPECT_FALSE(planetDialog.shown());
}

}  // namespace
}  // namespace core
