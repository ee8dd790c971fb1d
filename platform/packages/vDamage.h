#pragma once
// What one hit does to a health controller: how much, from whom, and how the body reacts.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace packages {

struct vDamage {
  /// Health taken away.
  int damageValue = 0;
  /// Who dealt it (may be empty).
  engine::Ref<engine::Transform> sender;
  /// The receiver goes limp (its ragdoll activates) when hit.
  bool activeRagdoll = false;
  /// The receiver plays no hit reaction.
  bool ignoreHitReaction = false;
  /// Free text naming the cause ("Shot", "Melee", "Fall").
  std::string damageType;
  /// World point of the hit; zero when the hit has no point.
  engine::Vector3 hitPosition;
};

}  // namespace packages
