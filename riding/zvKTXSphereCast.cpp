/*
 * Sweeps a sphere from an origin already in world space, so no transform is applied; Finish takes
 * backOff off the distance and adds the radius.
 */
#include "riding/zvKTXSphereCast.h"

namespace com::brennix::games {

void zvKTXSphereCast::Cast(engine::Vector3 direction, uint32_t layerMask, engine::QueryTriggerInteraction triggers,
                           IKTXColliderFilter* filter, bool /*debug*/) {
  if (!useCast) return Skip();
  int n = engine::Physics::SphereCastAll(origin - direction * backOff, radius, direction, hits, maxDistance, layerMask,
                                         triggers);
  Finish(n, filter, radius);
}

}  // namespace com::brennix::games
