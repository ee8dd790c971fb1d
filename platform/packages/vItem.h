#pragma once
// An inventory item: an id shared by every item of its kind, a name, and the object shown in
// the character's hand while it is equipped.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace packages {

class vItem : public engine::Object {
 public:
  vItem(int itemId, std::string itemName) : id(itemId), name(std::move(itemName)) {}
  const int id;
  const std::string name;
  /// Shown while equipped, hidden otherwise (may be empty).
  engine::Ref<engine::SceneObject> equippedObject;
};

}  // namespace packages
