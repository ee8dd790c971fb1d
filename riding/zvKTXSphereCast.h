#pragma once
// A sphere swept from a world position; the vehicle's water probe.
#include <cstdint>

#include "riding/zvKTXCast.h"

namespace com::brennix::games {

class zvKTXSphereCast : public zvKTXCast {
 public:
  zvKTXSphereCast() = default;
  explicit zvKTXSphereCast(float radius) : radius(radius) {}
  zvKTXSphereCast(engine::Vector3 origin, float radius, float maxDistance)
      : origin(origin), radius(radius), maxDistance(maxDistance) {}

  /// The start in world space; its owner sets it before each cast.
  engine::Vector3 origin;
  float radius = 0.1f;
  float maxDistance = 2;

  /// Sweeps the sphere along `direction` (a unit vector); the reported distance adds the
  /// radius to the sphere's travel. `debug` is accepted for callers' diagnostics and changes nothing.
  void Cast(engine::Vector3 direction, uint32_t layerMask, engine::QueryTriggerInteraction triggers,
            IKTXColliderFilter* filter, bool debug);
};

}  // namespace com::brennix::games
