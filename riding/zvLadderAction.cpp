/*
 * Starts a climb on a button press and, for the framework's own ladder triggers, first brings the
 * match target to the character's height.
 */
#include "riding/zvLadderAction.h"

#include "riding/zvTriggerLadderAction.h"

namespace com::brennix::games {

void zvLadderAction::EnterLadderInput() {
  const packages::vMotorCore* m = motor();
  if (!m || !targetLadderAction || m->customAction) return;
  const bool grounded = useOnlyOnGrounded ? !m->isJumping && m->isGrounded && !m->isRolling : m->isGrounded;
  if (!grounded || !enterInput.GetButtonDown() || isEnterLadder || isUsingLadder || targetLadderAction->autoAction)
    return;
  EnterLadder();
}

void zvLadderAction::EnterLadder() {
  auto* trigger = dynamic_cast<zvTriggerLadderAction*>(targetLadderAction.get());
  if (trigger && !trigger->isStaticEnterMatchTarget && trigger->matchTarget) {
    engine::Transform& t = *trigger->matchTarget;
    const engine::Vector3 p = t.position();
    // Only the height changes: a character at y = 3 with an offset of 0.5 puts the target at 3.5.
    // This precedes the package's EnterLadder so that it starts with the target in place.
    t.setPosition({p.x, transform().position().y + trigger->enterMatchTargetYOffset, p.z});
  }
  packages::vLadderAction::EnterLadder();
}

}  // namespace com::brennix::games
