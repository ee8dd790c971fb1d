#include "platform/packages/vHeadTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

using engine::Quaternion;
using engine::Vector3;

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

  const Vector3 local = transform().InverseTransformDirection((currentLookPosition - head->position()).normalized());
  const float yaw = std::clamp(std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg, minAngleX, maxAngleX);
  const float flat = std::sqrt(local.x * local.x + local.z * local.z);
  const float pitch = std::clamp(-std::atan2(local.y, flat) * engine::Mathf::Rad2Deg, minAngleY, maxAngleY);
  float body = freeBodyWeight;
  if (engine::Animator* a = animator_.get(); a && a->controller()) {
    const vAnimatorHashes& ids = vAnimatorHashes::Get();
    if (a->GetBool(ids.isAiming))
      body = aimingBodyWeight;
    else if (a->GetBool(ids.isStrafing))
      body = strafeBodyWeight;
  }
  spine->setLocalRotation(Quaternion::Euler(0, yaw * body, 0) * spine->localRotation());
  head->setLocalRotation(Quaternion::Euler(pitch * headWeight, yaw * (1 - body) * headWeight, 0) *
                         head->localRotation());
}

}  // namespace packages
