#pragma once
// Owns the character's items and equips them: an equipped item's object is shown in the hand
// and its weapon becomes the shooter (or melee) manager's; the others stay hidden.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/packages/vInventory.h"
#include "platform/packages/vItem.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vItemManager : public vMonoBehaviour {
 public:
  /// The inventory below this object, found at start when not set.
  engine::Ref<vInventory> inventory;

  /// A new item; its object is hidden until the item is equipped.
  vItem& AddItem(int id, std::string name, engine::SceneObject* equippedObject = nullptr);
  /// The first item with the id, or null.
  vItem* ItemById(int id) const;

  /// Puts the item in slot `slot` of equip area `area` without equipping it.
  bool AddItemToEquipArea(int area, int slot, vItem& item);
  /// Equips the item from equip area `area`: from its slot there, which becomes current, or
  /// put into the current slot when the area does not hold it.
  bool EquipItemToCurrentEquipSlot(vItem& item, int area = 0);
  /// Puts the item away when equipped; it stays in its slots.
  void UnequipItem(vItem& item);
  /// The equipped item, or null.
  vItem* equippedItem() const { return equipped_.get(); }

  void OnStarted() override;

 private:
  vEquipArea* area(int index);
  std::vector<std::unique_ptr<vItem>> items_;
  engine::Ref<vItem> equipped_;
};

}  // namespace packages
