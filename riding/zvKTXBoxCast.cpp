/*
 * Sweeps a box into the shared hit buffer and leaves the choice of hit to Finish.
 */
#include "riding/zvKTXBoxCast.h"

namespace com::brennix::games {

void zvKTXBoxCast::Cast(const engine::Transform& transform, uint32_t layerMask,
                        engine::QueryTriggerInteraction triggers, IKTXColliderFilter* filter, bool /*debug*/,
                        engine::Vector3 direction, engine::Quaternion orientation, const engine::Rigidbody* skip) {
  if (!useCast) return Skip();
  // maxDistance counts from this moved start: with backOff 0.5 and maxDistance 2 the sweep reaches
  // 1.5 past the origin.
  engine::Vector3 start = transform.TransformPoint(origin) - direction * backOff;
  int n =
      engine::Physics::BoxCastAll(start, halfExtents, direction, hits, orientation, maxDistance, layerMask, triggers, skip);
  Finish(n, filter, 0);
}

}  // namespace com::brennix::games
