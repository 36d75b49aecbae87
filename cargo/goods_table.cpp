/*
 * Stores goods as names in numbered slots, with the unused slot 0 serving as the searches' answer
 * for "none". Taking, putting and transferring are all built on the two searches, firstMatch and
 * firstFree.
 */
#include "cargo/goods_table.h"

namespace cargo {

int GoodsTable::firstMatch(std::string_view name) const {
  // An empty text marks a free slot, so without this test a free slot would count as a match.
  if (name.empty()) return 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slots_[slot] == name) return slot;
  }
  return 0;
}

int GoodsTable::firstFree() const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slots_[slot].empty()) return slot;
  }
  return 0;
}

bool GoodsTable::take(std::string_view name) {
  const int slot = firstMatch(name);
  if (slot == 0) return false;
  slots_[slot].clear();
  return true;
}

bool GoodsTable::put(std::string_view name) {
  const int slot = firstFree();
  if (name.empty() || slot == 0) return false;
  slots_[slot] = name;
  return true;
}

std::vector<std::string> GoodsTable::items() const {
  std::vector<std::string> items;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!slots_[slot].empty()) items.push_back(slots_[slot]);
  }
  return items;
}

bool transfer(GoodsTable& from, GoodsTable& to, std::string_view name) {
  // Both ends are checked before anything changes, so the put below cannot fail after the take.
  if (from.firstMatch(name) == 0 || to.firstFree() == 0) return false;
  // The name is copied first: it may be the very slot that take empties.
  const std::string item(name);
  from.take(item);
  return to.put(item);
}

// Copies the tables themselves, and drops those the other side lacks. References got earlier from
// of() don't survive this.
CargoTable& CargoTable::operator=(const CargoTable& other) {
  if (this == &other) return *this;
  for (std::size_t object = 0; object < tables_.size(); ++object) {
    const GoodsTable* table = other.tables_[object].get();
    tables_[object] = table != nullptr ? std::make_unique<GoodsTable>(*table) : nullptr;
  }
  return *this;
}

GoodsTable& CargoTable::of(int object) {
  std::unique_ptr<GoodsTable>& table = tables_.at(object);
  if (table == nullptr) table = std::make_unique<GoodsTable>();
  return *table;
}

const GoodsTable& CargoTable::of(int object) const {
  // One shared empty table answers for all unused objects, so reading never allocates.
  static const GoodsTable kEmpty;
  const GoodsTable* table = tables_.at(object).get();
  return table != nullptr ? *table : kEmpty;
}

}  // namespace cargo
