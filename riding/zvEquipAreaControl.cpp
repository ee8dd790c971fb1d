/*
 * Subscribes to the area's pick-up event at start, then compares item ids across its slots after
 * each pick. Without an area nothing is subscribed.
 */
#include "riding/zvEquipAreaControl.h"

#include "platform/engine/SceneObject.h"
#include "platform/packages/vInventory.h"

namespace com::brennix::games {

void zvEquipAreaControl::OnStarted() {
  if (!area) return;
  area->onPickUpItemCallBack.AddListener(this, [this](packages::vEquipArea& a, int slot) { OnPickUpItem(a, slot); });
  if (auto* inventory = area->object().GetComponentInParent<packages::vInventory>())
    inventory->onOpenCloseInventory.AddListener(this, [this](bool open) { OnOpenCloseInventory(open); });
}

void zvEquipAreaControl::OnPickUpItem(packages::vEquipArea& equipArea, int slot) {
  packages::vItem* picked = equipArea.ItemInSlot(slot);
  if (!picked) return;
  // The picked slot is skipped, or the new item would remove itself: with id 7 in slots 0 and 2
  // and a pick into 2, only slot 0 is emptied.
  for (int s = 0; s < static_cast<int>(equipArea.equipSlots.size()); ++s) {
    packages::vItem* other = equipArea.ItemInSlot(s);
    if (s != slot && other && other->id == picked->id) equipArea.RemoveItemOfEquipSlot(s);
  }
}

void zvEquipAreaControl::OnOpenCloseInventory(bool) {}

}  // namespace com::brennix::games
