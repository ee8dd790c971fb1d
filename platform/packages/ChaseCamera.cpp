#include "platform/packages/ChaseCamera.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarController.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/physics/RaycastHit.h"

namespace packages {

using engine::Quaternion;
using engine::Vector3;

bool ChaseCamera::followsItself() const {
  for (const auto& c : object().components())
    if (auto* d = dynamic_cast<const CameraDriver*>(c.get()); d && d->enabled() && d->alive()) return false;
  return true;
}

engine::Transform* ChaseCamera::followed() const {
  if (target) return target.get();
  const VehicleSceneManager* m = VehicleSceneManager::Find();
  return m && m->activePlayerVehicle ? &m->activePlayerVehicle->transform() : nullptr;
}

void ChaseCamera::SnapBehindTarget() {
  placed_ = false;
  if (engine::Transform* t = followed()) Place(*t, 1, 1);
}

void ChaseCamera::OnLateFrame() {
  engine::Transform* t = followed();
  if (!t || !followsItself()) {
    placed_ = false;
    return;
  }
  const float dt = engine::Time::deltaTime();
  Place(*t, engine::Mathf::Clamp01(followSpeed * dt), engine::Mathf::Clamp01(turnSpeed * dt));
}

void ChaseCamera::Place(engine::Transform& followed, float positionBlend, float turnBlend) {
  const Vector3 fwd = followed.forward();
  const float targetYaw = std::atan2(fwd.x, fwd.z) * engine::Mathf::Rad2Deg;
  if (!placed_) {
    yaw_ = targetYaw;
    positionBlend = turnBlend = 1;
  }
  yaw_ += engine::Mathf::WrapAngle(targetYaw - yaw_) * turnBlend;
  const Vector3 pivot = followed.position() + Vector3{0, lookHeight, 0};
  const Vector3 back = Quaternion::Euler(0, yaw_, 0) * Vector3{0, 0, -distance};
  const Vector3 wanted = followed.position() + back + Vector3{0, height, 0};
  Vector3 pos = placed_ ? Vector3::Lerp(transform().position(), wanted, positionBlend) : wanted;
  placed_ = true;

  // Cast from the target to where the camera would be: a wall in between pulls it in.
  const Vector3 ray = pos - pivot;
  const float length = ray.magnitude();
  engine::RaycastHit hit;
  if (length > 1e-4f && engine::Physics::SphereCast(pivot, castRadius, ray / length, hit, length, obstacleLayers,
                                                    engine::QueryTriggerInteraction::Ignore))
    pos = pivot + ray / length * hit.distance;
  transform().setPosition(pos);
  const Vector3 look = pivot - pos;
  if (look.sqrMagnitude() > 1e-6f) transform().setRotation(Quaternion::LookRotation(look.normalized()));
}

}  // namespace packages
