/*
 * Resolves unset references once at start, then each late frame measures the player's distance,
 * switches the animator by it and eases this transform towards the player. Both steps use the
 * distance measured that frame.
 */
#include "world/LookAtPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace world {

using engine::Quaternion;
using engine::Vector3;

void LookAtPlayer::OnStarted() {
  if (!playerTransform)
    if (engine::SceneObject* p = engine::Engine::Get().FindWithTag("Player")) playerTransform = &p->transform();
  if (!characterAnimator) characterAnimator = object().GetComponentInParent<engine::Animator>();
  if (!characterRoot) characterRoot = characterAnimator ? &characterAnimator->transform() : &transform().root();
  if (!meleeAI) meleeAI = object().GetComponentInParent<com::brennix::games::zvControlAIMelee>();
}

void LookAtPlayer::OnLateFrame() {
  const engine::Transform* player = playerTransform.get();
  if (!player) return;
  engine::Transform& self = transform();
  const Vector3 toPlayer = player->position() - self.position();
  distance = toPlayer.magnitude();
  if (engine::Animator* a = characterAnimator.get()) {
    // At 8 m a provoked-only character's animator is already off, though the head turns only below
    // 6 m.
    const bool attacksOnSight = meleeAI && meleeAI->attackAtFirstSight;
    a->setEnabled(attacksOnSight || distance >= kStillDistance);
  }
  if (distance >= kLookDistance || toPlayer.sqrMagnitude() == 0) return;
  const engine::Transform& root = characterRoot ? *characterRoot : self;
  defaultFacing = root.forward();
  const float angle = Vector3::Angle(defaultFacing, toPlayer);  // 0 for a zero-length direction
  Quaternion target = Quaternion::LookRotation(toPlayer);
  // Beyond the limit the target is cut back towards the root's rotation: at 90 degrees with a
  // limit of 60, two thirds of the turn is kept.
  if (angle > angleLimit) target = Quaternion::Slerp(root.rotation(), target, angleLimit / angle);
  self.setRotation(Quaternion::Slerp(self.rotation(), target, engine::Time::deltaTime() * rotationDamping));
}

}  // namespace world
