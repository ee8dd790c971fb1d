/*
 * Each late frame works out the angles towards the target, moves the stored yaw and pitch towards
 * them at a limited rate and applies the result to spine and head. The character and ragdoll are
 * looked up once at start.
 */
#include "platform/packages/vAIHeadtrack.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

using engine::Vector3;

void vAIHeadtrack::OnStarted() {
  humanoid_ = GetComponent<vHumanoid>();
  ragdoll_ = GetComponent<vRagdoll>();
}

void vAIHeadtrack::OnLateFrame() {
  vHumanoid* h = humanoid_.get();
  // Returning here leaves yaw_ and pitch_ as they were, so the look continues from them
  // afterwards.
  if (!h || (ragdoll_ && ragdoll_->isActive())) return;
  engine::Transform* head = h->rig[HumanBone::Head].transform.get();
  engine::Transform* chest = h->rig[HumanBone::Spine].transform.get();
  if (!head || !chest) return;
  HeadLook::Angles want;
  if (const engine::Transform* t = lookTarget.get())
    want = HeadLook::Towards(transform(), head->position(), t->position() + Vector3::up() * targetHeight,
                             {-maxAngleX, maxAngleX, -maxAngleY, maxAngleY});
  // At 240 degrees per second a 0.02 s frame allows 4.8 degrees per axis.
  const float step = turnSpeed * engine::Time::deltaTime();
  yaw_ = engine::Mathf::MoveTowards(yaw_, want.yaw, step);
  pitch_ = engine::Mathf::MoveTowards(pitch_, want.pitch, step);
  look_.Turn(*chest, *head, {yaw_, pitch_}, bodyWeight);
}

}  // namespace packages
