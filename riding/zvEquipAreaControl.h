#pragma once
// Keeps one item of a kind per equip area: when an item is picked into a slot, every other
// slot of the area holding an item with the same id is emptied.
#include "platform/engine/Object.h"
#include "platform/packages/vEquipArea.h"
#include "platform/packages/vMonoBehaviour.h"

namespace com::brennix::games {

class zvEquipAreaControl : public packages::vMonoBehaviour {
 public:
  /// The equip area it watches (scene).
  engine::Ref<packages::vEquipArea> area;

  void OnStarted() override;

 private:
  void OnPickUpItem(packages::vEquipArea& equipArea, int slot);
  void OnOpenCloseInventory(bool open);
};

}  // namespace com::brennix::games
