/*
 * Owns the items and keeps three things in step: the equipped item, the visibility of its object
 * and the weapon references of the shooter and melee managers. Equipping settles the slot first,
 * then puts the old item away, then shows the new one and hands over its weapon.
 */
#include "platform/packages/vItemManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vShooterManager.h"

namespace packages {

void vItemManager::OnStarted() {
  if (!inventory) inventory = object().GetComponentInChildren<vInventory>(true);
}

vEquipArea* vItemManager::area(int index) {
  if (!inventory) inventory = object().GetComponentInChildren<vInventory>(true);
  return inventory ? inventory->equipArea(index) : nullptr;
}

vItem& vItemManager::AddItem(int id, std::string name, engine::SceneObject* equippedObject) {
  // Items are held by pointer, so returned references stay valid when the vector grows.
  items_.push_back(std::make_unique<vItem>(id, std::move(name)));
  vItem& item = *items_.back();
  if (equippedObject) {
    item.equippedObject = equippedObject;
    equippedObject->SetActive(false);
  }
  return item;
}

vItem* vItemManager::ItemById(int id) const {
  for (const auto& i : items_)
    if (i->id == id) return i.get();
  return nullptr;
}

bool vItemManager::AddItemToEquipArea(int areaIndex, int slot, vItem& item) {
  vEquipArea* a = area(areaIndex);
  return a && a->AddItemToEquipSlot(slot, item);
}

bool vItemManager::EquipItemToCurrentEquipSlot(vItem& item, int areaIndex) {
  vEquipArea* a = area(areaIndex);
  if (!a) return false;
  // Finds the item's slot in this area; -1 means it is not there and has to go into the current
  // slot. A refusal here returns before the equipped item has changed.
  int held = -1;
  for (int s = 0; s < static_cast<int>(a->equipSlots.size()) && held < 0; ++s)
    if (a->ItemInSlot(s) == &item) held = s;
  if (held >= 0) a->indexOfEquippedItem = held;
  else if (!a->AddItemToEquipSlot(a->indexOfEquippedItem, item)) return false;

  // The old item goes first: UnequipItem clears equipped_ and hides its object, which would undo
  // the new state if it ran later.
  if (vItem* old = equipped_.get(); old && old != &item) UnequipItem(*old);
  equipped_ = &item;
  engine::SceneObject* shown = item.equippedObject.get();
  if (!shown) return true;
  shown->SetActive(true);
  if (auto* gun = shown->GetComponent<vShooterWeapon>())
    if (auto* shooter = GetComponent<vShooterManager>()) (gun->isLeftWeapon ? shooter->lWeapon : shooter->rWeapon) = gun;
  if (auto* blade = shown->GetComponent<vMeleeWeapon>())
    if (auto* melee = GetComponent<vMeleeManager>()) melee->rightWeapon = blade;
  return true;
}

void vItemManager::UnequipItem(vItem& item) {
  if (equipped_.get() != &item) return;
  equipped_.reset();
  engine::SceneObject* shown = item.equippedObject.get();
  if (!shown) return;
  shown->SetActive(false);
  // A hand is cleared just when its weapon sits on the hidden object, so a weapon set from
  // elsewhere stays.
  if (auto* shooter = GetComponent<vShooterManager>())
    for (engine::Ref<vShooterWeapon>* w : {&shooter->rWeapon, &shooter->lWeapon})
      if (*w && &(*w)->object() == shown) w->reset();
  if (auto* melee = GetComponent<vMeleeManager>())
    if (melee->rightWeapon && &melee->rightWeapon->object() == shown) melee->rightWeapon.reset();
}

}  // namespace packages
