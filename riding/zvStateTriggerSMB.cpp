/*
 * Routes the animator's enter, update and exit callbacks to one Act call, chosen by triggerType.
 * Subclasses supply Act, and fire wraps it with the hasTriggered flag.
 */
#include "riding/zvStateTriggerSMB.h"

#include <cmath>

#include "platform/animation/AnimatorStateInfo.h"

namespace com::brennix::games {

void zvStateTriggerSMB::fire(engine::Animator& animator) {
  // Raised before Act, so an update arriving from inside Act cannot fire again.
  hasTriggered = true;
  Act(animator);
  hasTriggered = false;
}

void zvStateTriggerSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (triggerType == zvSMBTriggerType::EnterState) fire(animator);
}

void zvStateTriggerSMB::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
  if (triggerType != zvSMBTriggerType::NormalizedTime || hasTriggered) return;
  // With a mark of 0.5, a time of 2.7 gives 0.7 and fires, while 3.2 gives 0.2 and waits.
  if (std::fmod(info.normalizedTime, 1.f) >= normalizedTime) fire(animator);
}

void zvStateTriggerSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (triggerType == zvSMBTriggerType::ExitState) fire(animator);
}

}  // namespace com::brennix::games
