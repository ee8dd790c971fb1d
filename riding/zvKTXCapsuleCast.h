#pragma once
// A capsule swept from two points on a transform; the riders' and the door checker's door probe.
#include <cstdint>

#include "platform/engine/Transform.h"
#include "riding/zvKTXCast.h"

namespace com::brennix::games {

class zvKTXCapsuleCast : public zvKTXCast {
 public:
  /// The centres of the two caps, in the space of the transform passed to Cast.
  engine::Vector3 origin1, origin2;
  float radius = 0.1f;
  float maxDistance = 2;

  /// Sweeps the capsule along `direction` (a unit vector); the reported distance adds the
  /// radius to the capsule's travel. `debug` is accepted for callers' diagnostics and changes nothing.
  void Cast(const engine::Transform& transform, engine::Vector3 direction, uint32_t layerMask,
            engine::QueryTriggerInteraction triggers, IKTXColliderFilter* filter, bool debug);
};

}  // namespace com::brennix::games
