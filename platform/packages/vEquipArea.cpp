/*
 * Fills, empties and reads equip slots by number, checking each number with validSlot before it
 * becomes an index.
 */
#include "platform/packages/vEquipArea.h"

namespace packages {

bool vEquipArea::AddItemToEquipSlot(int slot, vItem& item) {
  if (!validSlot(slot)) return false;
  equipSlots[static_cast<std::size_t>(slot)] = &item;
  // Raised after the store, so listeners find the new item in the slot.
  onPickUpItemCallBack.Invoke(*this, slot);
  return true;
}

void vEquipArea::RemoveItemOfEquipSlot(int slot) {
  if (validSlot(slot)) equipSlots[static_cast<std::size_t>(slot)].reset();
}

vItem* vEquipArea::ItemInSlot(int slot) const { return validSlot(slot) ? equipSlots[static_cast<std::size_t>(slot)].get() : nullptr; }

}  // namespace packages
