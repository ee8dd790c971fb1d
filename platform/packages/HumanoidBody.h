#pragma once
// A standing adult's body as the character package moves it: a capsule 1.8 m tall whose
// bottom is at the object's origin, and 70 kg. Characters, riders and the AI are built on it.
#include "platform/engine/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"

namespace packages {

inline constexpr float kHumanoidHeight = 1.8f;
inline constexpr float kHumanoidRadius = 0.35f;
inline constexpr float kHumanoidMass = 70.f;

/// Adds the body's capsule to `o` (a thinner or thicker one with `radius`).
engine::CapsuleCollider& AddHumanoidCapsule(engine::SceneObject& o, float radius = kHumanoidRadius);

}  // namespace packages
