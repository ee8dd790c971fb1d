/*
 * Adds hooks around the package's AI motor and replaces its root-motion step, choosing between the
 * animator's root pose and the speed control.
 */
#include "riding/zvAIMotor.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"

// The single instantiation that the header's extern template declaration relies on; without it the
// link fails.
template class packages::vAIMotor<com::brennix::games::zvCharacter>;

namespace com::brennix::games {

void zvAIMotor::UpdateAI() {
  packages::vAIMotor<zvCharacter>::UpdateAI();
  onAIStep.Invoke();
}

void zvAIMotor::UpdateRootMotion() {
  if (rootMotionApplies()) {
    engine::Animator& a = *animator;
    engine::Rigidbody& rb = *rigidbody;
    const engine::Vector3 in{input.x, 0, input.z};
    if (customAction || in.magnitude() < 0.1f) {
      rb.setVelocity({});
      rb.setPosition(a.rootPosition());
      rb.setRotation(a.rootRotation());
    } else if (lockMovement) {
      rb.setVelocity({});
      rb.MovePosition(a.rootPosition());
      if (lockRotation) rb.setRotation(a.rootRotation());
    } else {
      if (lockRotation) rb.setRotation(a.rootRotation());
      ControlSpeed(LocomotionSpeed());
    }
  }
  // Tested apart from rootMotionApplies, so the hook can also fire on a step that left the body
  // alone.
  if (animator && !isRagdolled()) onRootMotion.Invoke();
}

}  // namespace com::brennix::games
