#pragma once
// Diagnostic ground probe: when enabled, a ray straight down finds what lies under the object.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/physics/Physics.h"

namespace world {

class RaycastFromBottom : public engine::Component {
 public:
  float rayDistance = 1;
  uint32_t layerMask = engine::Physics::DefaultRaycastLayers;

  /// Logs what the ray hit; on a hit the object moves 4 units along world z.
  void OnEnabled() override;
};

}  // namespace world
