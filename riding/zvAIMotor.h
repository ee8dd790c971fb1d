#pragma once
// The framework's AI motor: the package's AI motor with three step hooks, and a root-motion step
// that follows the animation exactly while the AI stands still or acts, and holds it to the
// animation under the movement and rotation locks.
#include "platform/packages/vAIMotor.h"
#include "riding/OnUpdateEvent.h"
#include "riding/zvCharacter.h"

extern template class packages::vAIMotor<com::brennix::games::zvCharacter>;

namespace com::brennix::games {

class zvAIMotor : public packages::vAIMotor<zvCharacter> {
 public:
  /// After each AI update.
  OnUpdateEvent onAIStep;
  /// After each root-motion step.
  OnUpdateEvent onRootMotion;
  /// Each late frame step.
  OnUpdateEvent onLateStep;

  /// The package's AI update, then onAIStep.
  void UpdateAI() override;
  /// Grounded, animated and not ragdolled: during a custom action or with a move input shorter than
  /// 0.1 the body stops at the animator's root pose; locked movement stops it at the root position
  /// (and root rotation when the rotation is locked too); a locked rotation alone takes the root
  /// rotation; otherwise the set's speed for the magnitude through the base speed control. Then onRootMotion.
  void UpdateRootMotion() override;
  void OnLateFrame() override { onLateStep.Invoke(); }
};

}  // namespace com::brennix::games
