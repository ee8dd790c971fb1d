/*
 * Holds and releases the character around a custom action. The two calls form a pair: what the
 * hold switches on the motor and body, the release switches back, and both do nothing without a
 * motor.
 */
#include "platform/packages/vCharacterAction.h"

#include "platform/animation/Animator.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

void vCharacterAction::HoldCharacter(int stateHash) {
  vMotorCore* m = motor();
  if (!m) return;
  // While this is set, the AI motor's root-motion step follows the animation and its strafing turn
  // is left out.
  m->customAction = true;
  m->isSprinting = false;
  m->input = {};
  if (engine::Rigidbody* rb = m->rigidbody.get()) {
    rb->setVelocity({});
    rb->setIsKinematic(true);
  }
  if (engine::Animator* a = m->animator.get(); a && a->controller()) a->Play(stateHash, 0);
}

void vCharacterAction::ReleaseCharacter() {
  vMotorCore* m = motor();
  if (!m) return;
  m->customAction = false;
  if (engine::Rigidbody* rb = m->rigidbody.get()) {
    rb->setIsKinematic(false);
    // Gravity is switched on whatever it was before the hold.
    rb->setUseGravity(true);
  }
  m->heightReached = transform().position().y;
  if (engine::Animator* a = m->animator.get(); a && a->controller())
    a->CrossFadeInFixedTime(vAnimatorHashes::Get().freeLocomotion, 0.15f, 0);
}

}  // namespace packages
