/*
 * Holds the window's open state, announcing real changes but not repeated requests, and finds
 * equip areas by searching the children on each call, so an index follows the current hierarchy.
 */
#include "platform/packages/vInventory.h"

#include "platform/engine/SceneObject.h"

namespace packages {

void vInventory::OpenInventory(bool open) {
  if (open == open_) return;
  open_ = open;
  onOpenCloseInventory.Invoke(open);
}

vEquipArea* vInventory::equipArea(int index) const {
  if (index < 0) return nullptr;
  std::vector<vEquipArea*> areas = object().GetComponentsInChildren<vEquipArea>(true);
  return index < static_cast<int>(areas.size()) ? areas[static_cast<std::size_t>(index)] : nullptr;
}

int vInventory::equipAreaCount() const {
  return static_cast<int>(object().GetComponentsInChildren<vEquipArea>(true).size());
}

}  // namespace packages
