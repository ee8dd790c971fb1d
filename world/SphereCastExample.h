#pragma once
// Diagnostic probe: when enabled, a sphere cast straight down from `castOrigin` logs what lies underneath.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace world {

class SphereCastExample : public engine::Component {
 public:
  float radius = 1;
  float distance = 1;
  uint32_t layerMask = engine::Physics::DefaultRaycastLayers;
  engine::Ref<engine::Transform> castOrigin;

  void OnEnabled() override;
};

}  // namespace world
