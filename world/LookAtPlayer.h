#pragma once
// On a character's head: turns it towards the player nearby, never further than `angleLimit`
// from the body's facing. A character that fights only when provoked stops its animator while
// the player is close, so the look is not overwritten; one that attacks at first sight keeps it.
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "riding/zvControlAIMelee.h"

namespace world {

class LookAtPlayer : public engine::Component {
 public:
  /// The player; the object tagged "Player" when unset at start.
  engine::Ref<engine::Transform> playerTransform;
  /// The character's animator; the nearest up the parents when unset at start.
  engine::Ref<engine::Animator> characterAnimator;
  /// The character's root, whose forward is the body's facing; the animator's object when unset.
  engine::Ref<engine::Transform> characterRoot;
  /// The character's melee AI, found up the parents at start.
  engine::Ref<com::brennix::games::zvControlAIMelee> meleeAI;
  float angleLimit = 60;
  float rotationDamping = 3;
  /// The player's distance, as last measured.
  float distance = 0;
  /// The body's facing, as last taken.
  engine::Vector3 defaultFacing;

  /// Within this many metres the head turns; within `kStillDistance` a provoked-only character's
  /// animator stops.
  static constexpr float kLookDistance = 6, kStillDistance = 10;

  void OnStarted() override;
  void OnLateFrame() override;
};

}  // namespace world
