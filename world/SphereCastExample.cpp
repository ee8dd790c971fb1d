/*
 * Casts one sphere each time the component is enabled and logs the result, changing nothing in the
 * scene.
 */
#include "world/SphereCastExample.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace world {

void SphereCastExample::OnEnabled() {
  if (!castOrigin) {
    engine::Log::Warning("SphereCastExample: no cast origin on " + object().name());
    return;
  }
  engine::RaycastHit hit;
  // Down is the world's here, so the origin's rotation does not tilt the cast.
  if (engine::Physics::SphereCast(castOrigin->position(), radius, -engine::Vector3::up(), hit, distance, layerMask))
    engine::Log::Info("Collider detected underneath: " + hit.collider->object().name());
  else
    engine::Log::Info("No collider detected underneath.");
}

}  // namespace world
