/*
 * Picks a target in two passes: an overlap sphere gathers distinct tagged roots, then the nearest
 * one that passes the sight test wins. Both the sphere and the sight ray write into the same
 * member hit buffer, so a sight test overwrites any earlier results, and one instance cannot run
 * two queries at once.
 */
#include "platform/packages/vAISenses.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/packages/vHealthController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace packages {

using engine::Vector3;

namespace {
bool Alive(const engine::Transform& root) {
  const vHealthController* h = root.object().GetComponent<vHealthController>();
  // A root without a health controller counts as alive, so tagged objects without health can be
  // targets.
  return !h || !h->isDead();
}
}  // namespace

bool vAISenses::HasTag(const engine::Transform& root) const {
  const std::string& tag = root.object().tag();
  return std::find(detectionTags.begin(), detectionTags.end(), tag) != detectionTags.end();
}

bool vAISenses::CanSee(const engine::Transform& self, const engine::Transform& target) {
  const Vector3 eyes = self.position() + Vector3::up() * eyeHeight;
  const Vector3 chest = target.position() + Vector3::up() * targetHeight;
  const Vector3 to = chest - eyes;
  const float distance = to.magnitude();
  // The length runs from eyes to chest, not between origins, so the eye height is added as slack:
  // 25 + 1.6 allows 26.6 m by default.
  if (distance > maxDetectDistance + eyeHeight || !Alive(target)) return false;
  const int n = engine::Physics::RaycastAll(eyes, to, hits_, distance, obstacleLayerMask,
                                            engine::QueryTriggerInteraction::Ignore);
  for (int i = 0; i < n; ++i) {
    const engine::Collider* c = hits_[static_cast<std::size_t>(i)].collider.get();
    // Colliders of the watcher and of the target do not block the view; one of anything else does.
    if (c && !c->transform().IsChildOf(self) && !c->transform().IsChildOf(target)) return false;
  }
  return true;
}

engine::Transform* vAISenses::FindTarget(engine::Transform& self) {
  const int n = engine::Physics::OverlapSphere(self.position(), maxDetectDistance, hits_, detectionLayerMask,
                                               engine::QueryTriggerInteraction::Ignore);
  // The candidates are copied out first: the sight rays reuse the buffer.
  std::array<engine::Transform*, 32> roots{};
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const engine::Collider* c = hits_[static_cast<std::size_t>(i)].collider.get();
    if (!c) continue;
    engine::Transform& root = c->transform().root();
    // A character with several colliders is hit several times but listed once. Each hit adds at
    // most one root, and roots has as many slots as hits_.
    if (&root == &self.root() || !HasTag(root) || std::find(roots.begin(), roots.begin() + count, &root) != roots.begin() + count)
      continue;
    roots[static_cast<std::size_t>(count++)] = &root;
  }
  engine::Transform* best = nullptr;
  float bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    engine::Transform* t = roots[static_cast<std::size_t>(i)];
    const float d = Vector3::Distance(t->position(), self.position());
    // The distance is compared first, so no ray is cast for a candidate that is not nearer than
    // the best one. On a tie the earlier candidate stays.
    if ((!best || d < bestDistance) && CanSee(self, *t)) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace packages
