/*
 * Sweeps a capsule into the shared hit buffer and leaves the choice of hit to Finish.
 */
#include "riding/zvKTXCapsuleCast.h"

namespace com::brennix::games {

void zvKTXCapsuleCast::Cast(const engine::Transform& transform, engine::Vector3 direction, uint32_t layerMask,
                            engine::QueryTriggerInteraction triggers, IKTXColliderFilter* filter, bool /*debug*/) {
  if (!useCast) return Skip();
  engine::Vector3 back = direction * backOff;
  // Both centres move back equally, which keeps the capsule's shape; the transform's scale affects
  // their spacing but not the radius.
  int n = engine::Physics::CapsuleCastAll(transform.TransformPoint(origin1) - back,
                                          transform.TransformPoint(origin2) - back, radius, direction, hits,
                                          maxDistance, layerMask, triggers);
  Finish(n, filter, radius);
}

}  // namespace com::brennix::games
