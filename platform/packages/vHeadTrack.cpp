/*
 * Turns the head and spine bones towards a point ahead of the camera after the frame's animation.
 * OnStarted looks up the components; each late frame then derives the point, has HeadLook limit
 * the angles to it, and hands the turn to look_ with a weight for the body and one for the head. A
 * missing camera, humanoid or bone, or an active ragdoll, leaves the pose untouched.
 */
#include "platform/packages/vHeadTrack.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

void vHeadTrack::OnStarted() {
  humanoid_ = GetComponent<vHumanoid>();
  animator_ = object().GetComponentInChildren<engine::Animator>();
  ragdoll_ = GetComponent<vRagdoll>();
  if (!cameraMain) cameraMain = engine::Camera::main();
}

void vHeadTrack::OnLateFrame() {
  engine::Camera* cam = cameraMain.get();
  vHumanoid* h = humanoid_.get();
  if (!cam || !h || (ragdoll_ && ragdoll_->isActive())) return;
  engine::Transform* head = h->rig[HumanBone::Head].transform.get();
  engine::Transform* spine = h->rig[HumanBone::Spine].transform.get();
  if (!head || !spine) return;
  const engine::Transform& camT = cam->transform();
  currentLookPosition = camT.position() + camT.forward() * lookDistance;

  const HeadLook::Angles look =
      HeadLook::Towards(transform(), head->position(), currentLookPosition, {minAngleX, maxAngleX, minAngleY, maxAngleY});
  // Aiming is tested before strafing, so a character doing both gets the aiming weight.
  float body = freeBodyWeight;
  if (engine::Animator* a = animator_.get(); a && a->controller()) {
    const vAnimatorHashes& ids = vAnimatorHashes::Get();
    if (a->GetBool(ids.isAiming))
      body = aimingBodyWeight;
    else if (a->GetBool(ids.isStrafing))
      body = strafeBodyWeight;
  }
  look_.Turn(*spine, *head, look, body, headWeight);
}

}  // namespace packages
