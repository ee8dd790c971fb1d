#pragma once
// The moment an animator-state behaviour of the framework acts: on entering the state, each
// step once the state's normalized time (modulo 1) has reached a mark, or on leaving it.
#include <cstdint>

#include "platform/animation/StateMachineBehaviour.h"

namespace engine {
class Animator;
}

namespace com::brennix::games {

enum class zvSMBTriggerType : int32_t { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

class zvStateTriggerSMB : public engine::StateMachineBehaviour {
 public:
  zvSMBTriggerType triggerType = zvSMBTriggerType::EnterState;
  float normalizedTime = 0.5f;
  /// Set while acting and cleared after, so the normalized-time trigger acts on every step past the mark.
  bool hasTriggered = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  /// What the behaviour does at its moment.
  virtual void Act(engine::Animator& animator) = 0;

 private:
  void fire(engine::Animator& animator);
};

}  // namespace com::brennix::games
