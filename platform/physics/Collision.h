#pragma once
// What a collision callback receives. Pointers are valid for the length of the callback.
#include <span>

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

/// One point where the two colliders touch.
struct ContactPoint {
  Vector3 point;
  /// Unit normal pointing from the other collider towards this one.
  Vector3 normal;
  /// Distance between the surfaces; negative while they overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  /// The other collider.
  Collider* collider = nullptr;
  /// The other collider's body, or nullptr for a static collider.
  Rigidbody* rigidbody = nullptr;
  /// Velocity of the other body minus this one's, before the step resolved the contact.
  Vector3 relativeVelocity;
  /// The contact points of this step; empty in an exit callback.
  std::span<const ContactPoint> contacts;
  /// The other collider's object.
  SceneObject& object() const;
};

}  // namespace engine
