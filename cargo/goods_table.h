// The goods tables: the player's hold and the cargo of every planet and ship. A slot holds one
// item of goods, known only by its name; an empty text is a free slot. Slots 1..50 carry
// goods; slot 0 exists and is never used. Names compare exactly: same length, same characters,
// upper and lower case distinct, no trimming.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rulebook/limits.h"

namespace cargo {

class GoodsTable {
 public:
  static constexpr int kSlots = 50;

  std::string& operator[](int slot) { return slots_.at(slot); }
  const std::string& operator[](int slot) const { return slots_.at(slot); }

  // The first slot holding an item of this name, or 0 when none does; no item has an empty
  // name.
  int firstMatch(std::string_view name) const;
  // The first free slot, or 0 when the table is full.
  int firstFree() const;
  // Empties the first slot holding the name; false when none does.
  bool take(std::string_view name);
  // Stores the name in the first free slot; false for an empty name or a full table.
  bool put(std::string_view name);
  // The items in slot order, free slots left out.
  std::vector<std::string> items() const;

 private:
  std::array<std::string, kSlots + 1> slots_{};
};

// Moves one item of a name from one table to another when it can leave the first (its first
// slot there) and enter the second (its first free slot); otherwise neither table changes, so
// no item is ever lost or made. Returns whether the item moved.
bool transfer(GoodsTable& from, GoodsTable& to, std::string_view name);

// The goods tables of objects 0..250 (planets or ships), addressed as (slot, object).
class CargoTable {
 public:
  static constexpr int kObjects = rulebook::kObjectCapacity;

  CargoTable() = default;
  CargoTable(const CargoTable& other) { *this = other; }
  CargoTable& operator=(const CargoTable& other);
  CargoTable(CargoTable&&) = default;
  CargoTable& operator=(CargoTable&&) = default;
  ~CargoTable() = default;

  // An object's table; one never used before starts empty.
  GoodsTable& of(int object);
  // An object's table; one never used holds nothing.
  const GoodsTable& of(int object) const;
  std::string& operator()(int slot, int object) { return of(object)[slot]; }
  const std::string& operator()(int slot, int object) const { return of(object)[slot]; }

 private:
  // Only the planets and ships in play ever carry goods, a few of the objects there may be: a
  // table is made at an object's first use rather than all of them up front (0.8 MB).
  std::array<std::unique_ptr<GoodsTable>, kObjects + 1> tables_{};
};

}  // namespace cargo
