#pragma once
// The character's inventory: its equip areas (on child objects, in order) and whether its
// window is open.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/packages/vEquipArea.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vInventory : public vMonoBehaviour {
 public:
  /// Raised with the new state each time the inventory opens or closes.
  engine::Event<bool> onOpenCloseInventory;

  bool isOpen() const { return open_; }
  void OpenInventory(bool open);
  /// Equip area `index` (in child order), or null.
  vEquipArea* equipArea(int index) const;
  int equipAreaCount() const;

 private:
  bool open_ = false;
};

}  // namespace packages
