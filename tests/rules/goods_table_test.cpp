// The slot rules of a goods table and the transfer between two tables, without windows.
#include "cargo/goods_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cargo {
namespace {

using Slots = std::vector<std::string>;

// A table whose slots 1, 2, ... hold the given texts ("" a free slot).
GoodsTable tableOf(const Slots& slots) {
  // Slots past the end of the list stay as a new table has them, free, so a three-text list leaves
  // 47 free slots behind it.
  GoodsTable table;
  // Slots count from 1 and the list from 0, so the first text goes to slot 1 and slot 0 is not
  // written.
  for (std::size_t i = 0; i < slots.size(); ++i) table[static_cast<int>(i) + 1] = slots[i];
  return table;
}

// A table with all 50 slots taken.
GoodsTable fullTable() {
  // The fill covers slots 1 to 50. Slot 0 stays empty, which the full-table test below relies on.
  return tableOf(Slots(GoodsTable::kSlots, "Biomass"));
}

// Slots 1..count of a table.
Slots slotsOf(const GoodsTable& table, int count) {
  // Free slots are kept as "", so a comparison sees where each item stands. items() drops them and
  // could not tell a freed first slot from a freed last one.
  Slots slots;
  for (int slot = 1; slot <= count; ++slot) slots.push_back(table[slot]);
  return slots;
}

// Each case runs one action on its own table and checks both the result and slots 1 to 3. A
// refused action must return false and leave those slots as they were.
TEST(GoodsTable, TakesTheFirstMatchAndPutsIntoTheFirstFreeSlot) {
  struct Case {
    const char* name;
    Slots before;
    std::function<bool(GoodsTable&)> action;
    bool done;
    Slots after;
  };
  const Case cases[] = {
      {"the lowest of equal names leaves",
       {"Gagh", "Biomass", "Gagh"},
       [](GoodsTable& t) { return t.take("Gagh"); },
       true,
       {"", "Biomass", "Gagh"}},
      {"a freed slot is filled first",
       {"", "Biomass", "Gagh"},
       [](GoodsTable& t) { return t.put("Corbonite"); },
       true,
       {"Corbonite", "Biomass", "Gagh"}},
      {"an item goes behind the last when no slot is free before it",
       {"Gagh", "Biomass", ""},
       [](GoodsTable& t) { return t.put("Gagh"); },
       true,
       {"Gagh", "Biomass", "Gagh"}},
      {"names compare exactly: case",
       {"Gagh", "Biomass", ""},
       [](GoodsTable& t) { return t.take("gagh"); },
       false,
       {"Gagh", "Biomass", ""}},
      {"names compare exactly: no trimming",
       {"Gagh", "Biomass", ""},
       [](GoodsTable& t) { return t.take("Gagh "); },
       false,
       {"Gagh", "Biomass", ""}},
      {"a missing name takes nothing",
       {"Gagh", "", "Biomass"},
       [](GoodsTable& t) { return t.take("Trilithium"); },
       false,
       {"Gagh", "", "Biomass"}},
      {"an empty name takes no free slot",
       {"Gagh", "", "Biomass"},
       [](GoodsTable& t) { return t.take(""); },
       false,
       {"Gagh", "", "Biomass"}},
      {"an empty name is put nowhere",
       {"Gagh", "", "Biomass"},
       [](GoodsTable& t) { return t.put(""); },
       false,
       {"Gagh", "", "Biomass"}},
  };
  for (const Case& c : cases) {
    // The table is built anew from the texts, so no case sees the changes of an earlier one.
    GoodsTable table = tableOf(c.before);
    // This line performs the action, so it has to stand before the check of the slots.
    EXPECT_EQ(c.action(table), c.done) << c.name;
    EXPECT_EQ(slotsOf(table, 3), c.after) << c.name;
  }
}

TEST(GoodsTable, AFullTableTakesNothingMore) {
  GoodsTable table = fullTable();
  // 0 means "no such slot" for both searches, which works because real slots start at 1.
  EXPECT_EQ(table.firstFree(), 0);
  EXPECT_FALSE(table.put("Gagh"));
  EXPECT_EQ(table.firstMatch("Gagh"), 0);
  EXPECT_EQ(table.items(), Slots(50, "Biomass"));
  // Slot 0 can be read and is empty here, yet the put above was refused: it does not count as a
  // free slot.
  EXPECT_TRUE(table[0].empty());
}

TEST(GoodsTable, ListsItsItemsInSlotOrderWithoutFreeSlots) {
  // The items stand in slots 2, 4 and 5, so the first match for "Gagh" is 2 and the first free
  // slot is 1.
  const GoodsTable table = tableOf({"", "Gagh", "", "Biomass", "Gagh"});
  EXPECT_EQ(table.items(), (Slots{"Gagh", "Biomass", "Gagh"}));
  EXPECT_EQ(table.firstMatch("Gagh"), 2);
  EXPECT_EQ(table.firstFree(), 1);
}

// A transfer moves one item, or changes neither table.
TEST(Transfer, MovesAnItemOnlyWhenItCanLeaveAndEnter) {
  // A case names both tables before and after, because a refused transfer must show no trace on
  // either side: no item lost from the source and none made in the destination.
  struct Case {
    const char* name;
    GoodsTable from;
    GoodsTable to;
    std::string item;
    bool moved;
    Slots fromAfter;
    Slots toAfter;
  };
  const Case cases[] = {
      {"first match leaves, first free slot receives",
       tableOf({"Gagh", "Trilithium", "Gagh"}),
       tableOf({"Biomass", "", "Artefacts"}),
       "Gagh",
       true,
       {"", "Trilithium", "Gagh"},
       {"Biomass", "Gagh", "Artefacts"}},
      {"a full destination changes neither table",
       tableOf({"Gagh", "Trilithium", "Gagh"}),
       fullTable(),
       "Gagh",
       false,
       {"Gagh", "Trilithium", "Gagh"},
       {"Biomass", "Biomass", "Biomass"}},
      {"an item missing from the source is not made in the destination",
       tableOf({"Gagh", "Trilithium", ""}),
       tableOf({"Biomass", "", ""}),
       "Corbonite",
       false,
       {"Gagh", "Trilithium", ""},
       {"Biomass", "", ""}},
      {"another case is another name",
       tableOf({"Gagh", "", ""}),
       tableOf({"", "", ""}),
       "gagh",
       false,
       {"Gagh", "", ""},
       {"", "", ""}},
      {"an empty name moves nothing",
       tableOf({"Gagh", "", ""}),
       tableOf({"Biomass", "", ""}),
       "",
       false,
       {"Gagh", "", ""},
       {"Biomass", "", ""}},
  };
  for (const Case& c : cases) {
    // transfer changes both tables and the cases are const, so it works on copies.
    GoodsTable from = c.from;
    GoodsTable to = c.to;
    EXPECT_EQ(transfer(from, to, c.item), c.moved) << c.name;
    EXPECT_EQ(slotsOf(from, 3), c.fromAfter) << c.name;
    EXPECT_EQ(slotsOf(to, 3), c.toAfter) << c.name;
  }
}

// The name passed in is the very slot that the transfer empties. If the name is held by reference,
// clearing the slot before the name has been put into the destination would deliver an empty text.
TEST(Transfer, TakesTheNameFromTheSlotItEmpties) {
  GoodsTable from = tableOf({"Romulan ale"});
  GoodsTable to;
  EXPECT_TRUE(transfer(from, to, from[1]));
  EXPECT_EQ(to[1], "Romulan ale");
  EXPECT_TRUE(from[1].empty());
}

// Every object from 0 to the capacity has a table, empty until used, and no other object has
// one; a copy holds the same goods and changes apart from the original.
TEST(CargoTable, HoldsATableForEveryObjectAndCopiesWhole) {
  CargoTable cargo;
  // The const reference selects the const form of of(), so reading an unused object is tested
  // without write access.
  const CargoTable& unused = cargo;
  EXPECT_TRUE(unused.of(CargoTable::kObjects).items().empty());
  // Object kObjects itself is valid, as the line above shows; the first number beyond it throws.
  EXPECT_THROW(cargo.of(CargoTable::kObjects + 1), std::out_of_range);
  EXPECT_THROW(unused.of(-1), std::out_of_range);

  // The first index is the slot and the second the object: this is slot 2 of object 7.
  cargo(2, 7) = "Dilithium";
  CargoTable copy = cargo;
  // Both writes come after the copy was made. One overwrites a shared position and the other uses
  // an object the original has not touched, so tables that shared storage would show up in either
  // check.
  copy(2, 7) = "Tribbles";
  copy(1, 9) = "Latinum";
  EXPECT_EQ(cargo(2, 7), "Dilithium");
  EXPECT_TRUE(unused.of(9).items().empty());
  EXPECT_EQ(copy.of(7).items(), Slots{"Tribbles"});
  // Assignment has to behave like construction: it brings over object 9's goods, and clearing them
  // in the copy afterwards leaves them here.
  cargo = copy;
  EXPECT_EQ(cargo.of(9).items(), Slots{"Latinum"});
  copy(1, 9).clear();
  EXPECT_EQ(cargo(1, 9), "Latinum");
}

}  // namespace
}  // namespace cargo
