/*
 * Reduces the raw hits of a shape cast to one result: Finish has GetClosestHit choose from the
 * buffer, then stores the flag and distance. Skip resets only those two, so hit is meaningful only
 * while isDetected is true.
 */
#include "riding/zvKTXCast.h"

#include <algorithm>
#include <limits>

#include "riding/KTXMath.h"

namespace com::brennix::games {

int zvKTXCast::GetClosestHit(int hitCount, IKTXColliderFilter* filter, std::span<const engine::RaycastHit> candidates,
                             engine::RaycastHit& outHit) {
  outHit = engine::RaycastHit{};
  // Keeps the loop inside the buffer even if the count is negative or too large.
  int n = std::clamp(hitCount, 0, static_cast<int>(candidates.size()));
  int count = n;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < n; ++i) {
    const engine::RaycastHit& h = candidates[static_cast<size_t>(i)];
    // Distance 0 is a cast that started inside the collider.
    if (h.distance <= 0 || (filter && filter->FilterCollider(h.collider.get()))) {
      --count;
      continue;
    }
    if (h.distance < best) {
      outHit = h;
      best = h.distance;
    }
  }
  return count;
}

void zvKTXCast::Finish(int hitCount, IKTXColliderFilter* filter, float radius) {
  if (GetClosestHit(hitCount, filter, hits, hit) > 0) {
    isDetected = true;
    // A travel of 1.234 with radius 0.1 and backOff 0.5 gives 0.834, stored as 0.83.
    distance = KTXMath::Round(hit.distance + radius - backOff, 2);
  } else {
    isDetected = false;
    distance = 0;
  }
}

void zvKTXCast::Skip() {
  isDetected = false;
  distance = 0;
}

}  // namespace com::brennix::games
