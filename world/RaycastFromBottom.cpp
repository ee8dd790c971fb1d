/*
 * On each enabling, casts one ray from the object's position, logs the outcome and shifts the
 * object on a hit.
 */
#include "world/RaycastFromBottom.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace world {

void RaycastFromBottom::OnEnabled() {
  engine::RaycastHit hit;
  // The ray follows the object's own down, so a tilted object probes at a tilt.
  if (engine::Physics::Raycast(transform().position(), -transform().up(), hit, rayDistance, layerMask)) {
    engine::Log::Info("Ray hit: " + hit.collider->object().name());
    transform().setPosition(transform().position() + engine::Vector3{0, 0, 4});
  } else {
    engine::Log::Info("Ray did not hit any collider in the specified layer mask.");
  }
}

}  // namespace world
