#pragma once
// Code attached to an animator state. Each animator owns its own instances, made from
// the controller's factories, and keeps them for as long as it plays that controller.

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  /// The state began playing (at the animator step after it became current or next).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
  /// Each animator step while the state plays, after its time has advanced.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
  /// The state stopped playing (a transition from it ended, or another state was played).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

}  // namespace engine
