#pragma once
// A box swept from a point on a transform; the vehicle's ground and crash probes.
#include <cstdint>

#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvKTXCast.h"

namespace com::brennix::games {

class zvKTXBoxCast : public zvKTXCast {
 public:
  /// The start, in the space of the transform passed to Cast.
  engine::Vector3 origin;
  engine::Vector3 halfExtents{1, 0.1f, 0};
  float maxDistance = 2;

  /// Sweeps the box turned by `orientation` along `direction` (a unit vector); the reported
  /// distance is the box's travel, without its half extents. `debug` is accepted for
  /// callers' diagnostics and changes nothing. The colliders of `skip` (the caster's own body,
  /// which the filter would drop) are passed over before they cost a shape test.
  void Cast(const engine::Transform& transform, uint32_t layerMask, engine::QueryTriggerInteraction triggers,
            IKTXColliderFilter* filter, bool debug, engine::Vector3 direction, engine::Quaternion orientation,
            const engine::Rigidbody* skip = nullptr);
};

}  // namespace com::brennix::games
