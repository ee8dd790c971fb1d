#include "platform/packages/vAIHeadtrack.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vRagdoll.h"

namespace packages {

using engine::Mathf::Rad2Deg;
using engine::Quaternion;
using engine::Vector3;

void vAIHeadtrack::OnStarted() {
  humanoid_ = GetComponent<vHumanoid>();
  ragdoll_ = GetComponent<vRagdoll>();
}

void vAIHeadtrack::OnLateFrame() {
  vHumanoid* h = humanoid_.get();
  if (!h || (ragdoll_ && ragdoll_->isActive())) return;
  engine::Transform* head = h->rig[HumanBone::Head].transform.get();
  engine::Transform* chest = h->rig[HumanBone::Spine].transform.get();
  if (!head || !chest) return;
  float wantYaw = 0, wantPitch = 0;
  if (const engine::Transform* t = lookTarget.get()) {
    const Vector3 seen = transform().InverseTransformDirection(t->position() + Vector3::up() * targetHeight -
                                                               head->position());
    wantYaw = std::clamp(std::atan2(seen.x, seen.z) * Rad2Deg, -maxAngleX, maxAngleX);
    wantPitch = std::clamp(-std::atan2(seen.y, std::hypot(seen.x, seen.z)) * Rad2Deg, -maxAngleY, maxAngleY);
  }
  const float step = turnSpeed * engine::Time::deltaTime();
  yaw_ = engine::Mathf::MoveTowards(yaw_, wantYaw, step);
  pitch_ = engine::Mathf::MoveTowards(pitch_, wantPitch, step);
  turn(*chest, chest_, Quaternion::Euler(0, yaw_ * bodyWeight, 0));
  turn(*head, head_, Quaternion::Euler(pitch_, yaw_ * (1 - bodyWeight), 0));
}

void vAIHeadtrack::turn(engine::Transform& part, Turned& last, Quaternion by) {
  // The pose sets the part each frame; without one the part still holds last frame's turn.
  const Quaternion now = part.localRotation();
  const Quaternion& a = last.after;
  const bool untouched = last.valid && std::fabs(now.x * a.x + now.y * a.y + now.z * a.z + now.w * a.w) > 1 - 1e-6f;
  const Quaternion base = untouched ? last.before : now;
  last = {base, by * base, true};
  part.setLocalRotation(last.after);
}

}  // namespace packages
