/*
 * Collects the action triggers the character has entered, picks the nearest and plays its
 * animation while the character is held. The enter and exit callbacks keep the list; OnFrame
 * either looks for an action to start or watches the running one until finishAction releases the
 * character. doingCustomAction separates these two modes and keeps triggerAction fixed during an
 * action.
 */
#include "platform/packages/vGenericAction.h"

#include <algorithm>
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

vTriggerGenericAction* vGenericAction::NearestAction() const {
  vTriggerGenericAction* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& a : actions) {
    vTriggerGenericAction* t = a.get();
    if (!t || !t->isActiveAndEnabled()) continue;
    // Squared distances sort like real ones (3 m gives 9, 5 m gives 25); on a tie the earlier
    // entry stays.
    const float d = (t->transform().position() - transform().position()).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = t;
    }
  }
  return best;
}

void vGenericAction::CheckForTriggerAction() {
  // With an empty list but triggerAction still set, the check goes on so that NearestAction can
  // clear it.
  if (lockTriggerEvents || (actions.empty() && !triggerAction)) return;
  if (!doingCustomAction) triggerAction = NearestAction();
  TriggerActionInput();
}

void vGenericAction::TriggerActionInput() {
  vTriggerGenericAction* t = triggerAction.get();
  const vMotorCore* m = motor();
  if (!t || !m || doingCustomAction || m->customAction || !m->isGrounded) return;
  if (t->autoAction || t->actionInput.GetButtonDown()) DoAction();
}

void vGenericAction::DoAction() {
  vTriggerGenericAction* t = triggerAction.get();
  vMotorCore* m = motor();
  if (!t || !m) return;
  doingCustomAction = true;
  HoldCharacter(engine::Animator::StringToHash(t->playAnimation));
  if (t->useTriggerRotation)
    if (engine::Rigidbody* rb = m->rigidbody.get()) {
      const engine::Vector3 f = t->transform().forward();
      // Dropping y keeps the character upright when the trigger is tilted.
      rb->setRotation(engine::Quaternion::LookRotation({f.x, 0, f.z}));
    }
  t->OnDoAction.Invoke();
}

void vGenericAction::finishAction() {
  doingCustomAction = false;
  ReleaseCharacter();
  if (vTriggerGenericAction* t = triggerAction.get()) t->OnEndAction.Invoke();
}

void vGenericAction::OnFrame() {
  if (!doingCustomAction) {
    CheckForTriggerAction();
    return;
  }
  const vMotorCore* m = motor();
  const engine::Animator* a = m ? m->animator.get() : nullptr;
  const vTriggerGenericAction* t = triggerAction.get();
  if (!a || !t) {
    finishAction();
    return;
  }
  // Done once the action's state has played to its end (or something else took the layer).
  const engine::AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(0);
  // During the blend in, the current state is still the previous one, and the name test below
  // would end the action at once.
  if (a->IsInTransition(0)) return;
  if (!now.IsName(t->playAnimation) || now.normalizedTime >= 1.f) finishAction();
}

void vGenericAction::OnTriggerEnter(engine::Collider& other) {
  if (lockTriggerEvents) return;
  if (auto* t = other.GetComponent<vTriggerGenericAction>()) {
    for (const auto& a : actions)
      if (a.get() == t) return;
    actions.emplace_back(t);
  }
}

void vGenericAction::OnTriggerExit(engine::Collider& other) {
  auto* t = other.GetComponent<vTriggerGenericAction>();
  if (!t) return;
  // Dead references are dropped in the same pass. A running action keeps triggerAction after its
  // trigger is left, because OnFrame and finishAction still read it.
  std::erase_if(actions, [t](const engine::Ref<vTriggerGenericAction>& a) { return !a || a.get() == t; });
  if (!doingCustomAction && triggerAction == t) triggerAction.reset();
}

}  // namespace packages
