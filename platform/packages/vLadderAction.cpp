/*
 * Moves the character along a ladder by setting its rigidbody's position each frame. Entering a
 * volume sets targetLadderAction; OnFrame then waits for an automatic or button entry, and while
 * climbing it reads the axis, works out the next height and checks the exits before applying it.
 * EnterLadder holds the character and ExitLadder releases it, so the two must stay paired.
 */
#include "platform/packages/vLadderAction.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

using engine::Vector3;

bool vLadderAction::CanEnter() const {
  const vMotorCore* m = motor();
  return m && targetLadderAction && targetLadderAction->matchTarget && !m->customAction && !isEnterLadder &&
         !isUsingLadder;
}

void vLadderAction::EnterLadderInput() {
  if (CanEnter() && !targetLadderAction->autoAction && enterInput.GetButtonDown()) EnterLadder();
}

void vLadderAction::EnterLadder() {
  vMotorCore* m = motor();
  vTriggerLadderAction* ladder = targetLadderAction.get();
  if (!m || !ladder || !ladder->matchTarget) return;
  isEnterLadder = true;
  HoldCharacter(vAnimatorHashes::Get().ladder);
  const engine::Transform& target = *ladder->matchTarget;
  const Vector3 p = target.position();
  const Vector3 f = target.forward();
  // The forward is flattened so that a tilted match target still leaves the climber upright.
  if (engine::Rigidbody* rb = m->rigidbody.get()) {
    rb->setPosition(p);
    rb->setRotation(engine::Quaternion::LookRotation({f.x, 0, f.z}));
  }
  isEnterLadder = false;
  isUsingLadder = true;
}

void vLadderAction::ExitLadder(bool atTop) {
  vMotorCore* m = motor();
  isUsingLadder = false;
  isEnterLadder = false;
  if (!m) return;
  if (atTop && targetLadderAction && targetLadderAction->exitTop) {
    if (engine::Rigidbody* rb = m->rigidbody.get()) rb->setPosition(targetLadderAction->exitTop->position());
    targetLadderAction.reset();  // the volume at the foot is far below now
  }
  ReleaseCharacter();
}

void vLadderAction::OnFrame() {
  vTriggerLadderAction* ladder = targetLadderAction.get();
  if (!isUsingLadder) {
    // CanEnter has already checked the ladder for null, so reading autoAction after it is valid.
    if (CanEnter() && ladder->autoAction)
      EnterLadder();
    else
      EnterLadderInput();
    return;
  }
  vMotorCore* m = motor();
  engine::Rigidbody* rb = m ? m->rigidbody.get() : nullptr;
  // The ladder or body can vanish during a climb; leaving here keeps the character from staying
  // held.
  if (!ladder || !rb || !ladder->matchTarget) {
    ExitLadder(false);
    return;
  }
  const float v = engine::Mathf::Clamp(verticalInput.GetAxis(), -1, 1);
  m->input = {0, 0, v};
  if (engine::Animator* a = m->animator.get(); a && a->controller()) a->SetFloat(vAnimatorHashes::Get().inputVertical, v);
  Vector3 p = rb->position() + Vector3::up() * (v * ladder->climbSpeed * engine::Time::deltaTime());
  const float bottom = ladder->matchTarget->position().y;
  // Without a top exit the limit stays one metre above the next position, so the climb never ends
  // at the top.
  const float top = ladder->exitTop ? ladder->exitTop->position().y : p.y + 1;
  if (exitInput.GetButtonDown()) {
    ExitLadder(false);
    return;
  }
  if (p.y >= top) {
    ExitLadder(true);
    return;
  }
  // Downward input is required because the climb starts exactly at the bottom height; without that
  // test it would end on its first frame.
  if (p.y <= bottom && v < 0) {
    p.y = bottom;
    rb->setPosition(p);
    ExitLadder(false);
    return;
  }
  rb->setPosition(p);
}

void vLadderAction::OnTriggerEnter(engine::Collider& other) {
  if (auto* ladder = other.GetComponent<vTriggerLadderAction>()) targetLadderAction = ladder;
}

void vLadderAction::OnTriggerExit(engine::Collider& other) {
  // While climbing, the target is kept although the climber leaves the volume at the foot, since
  // OnFrame still needs its limits and speed.
  if (!isUsingLadder && targetLadderAction == other.GetComponent<vTriggerLadderAction>()) targetLadderAction.reset();
}

}  // namespace packages
