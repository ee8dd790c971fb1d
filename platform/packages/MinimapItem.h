#pragma once
// A mark on the minimap for the object it sits on (the player, a vehicle, a pedestrian).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace packages {

class MinimapItem : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};
  /// Edge of the mark, in layout units.
  float size = 14;

  /// Removes this mark from the minimap for good (the component destroys itself).
  void DestroyItem();

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace packages
