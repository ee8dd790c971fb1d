/*
 * Gives an object a humanoid's capsule collider, its centre raised half the height (0.9 m) so the
 * bottom rests at the origin.
 */
#include "platform/packages/HumanoidBody.h"

namespace packages {

engine::CapsuleCollider& AddHumanoidCapsule(engine::SceneObject& o, float radius) {
  auto* capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule->setHeight(kHumanoidHeight);
  capsule->setRadius(radius);
  capsule->setCenter({0, kHumanoidHeight / 2, 0});
  return *capsule;
}

}  // namespace packages
