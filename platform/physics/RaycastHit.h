#pragma once
// One hit of a ray, a shape cast or an overlap test.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace engine {

struct RaycastHit {
  /// Where the ray or the moving shape first touches the collider.
  Vector3 point;
  /// The collider's surface normal there, facing the caster.
  Vector3 normal;
  /// How far the ray or the shape travelled, along the unit direction, before touching.
  float distance = 0;
  /// Empty once the collider is destroyed.
  Ref<Collider> collider;
};

}  // namespace engine
