#pragma once
// One equip area of an inventory: numbered slots that each hold an item or nothing, and the
// slot whose item is the one equipped from this area.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/packages/vItem.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vEquipArea : public vMonoBehaviour {
 public:
  explicit vEquipArea(int slotCount = 1) : equipSlots(static_cast<std::size_t>(slotCount > 0 ? slotCount : 1)) {}

  /// The slots; an empty reference is an empty slot.
  std::vector<engine::Ref<vItem>> equipSlots;
  /// The slot whose item this area equips.
  int indexOfEquippedItem = 0;

  /// Raised with the slot after an item was put in it.
  engine::Event<vEquipArea&, int> onPickUpItemCallBack;

  /// Puts the item in the slot (replacing what was there); false for a slot out of range.
  bool AddItemToEquipSlot(int slot, vItem& item);
  /// Empties the slot.
  void RemoveItemOfEquipSlot(int slot);
  /// The item in the slot, or null (also for a slot out of range).
  vItem* ItemInSlot(int slot) const;
  /// The item in the current slot, or null.
  vItem* currentEquippedItem() const { return ItemInSlot(indexOfEquippedItem); }
  bool validSlot(int slot) const { return slot >= 0 && slot < static_cast<int>(equipSlots.size()); }
};

}  // namespace packages
