/*
 * Makes the body kinematic and free of gravity for a climb, and puts its earlier settings back
 * afterwards.
 */
#include "platform/packages/vFreeClimb.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

void vFreeClimb::EnterClimb() {
  // A second entry would save the climbing values as the ones to restore.
  if (climbing_) return;
  climbing_ = true;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    wasKinematic_ = body->isKinematic();
    usedGravity_ = body->useGravity();
    body->setIsKinematic(true);
    body->setUseGravity(false);
  }
}

void vFreeClimb::ExitClimb() {
  if (!climbing_) return;
  climbing_ = false;
  climbUp = false;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->setIsKinematic(wasKinematic_);
    body->setUseGravity(usedGravity_);
  }
}

}  // namespace packages
