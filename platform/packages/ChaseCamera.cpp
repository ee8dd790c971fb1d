/*
 * Keeps a camera behind a followed vehicle each late frame. Place refits the framing when the
 * vehicle is a new one, eases a heading and an offset towards the wanted ones, adds the offset to
 * the vehicle's current position and lets a sphere cast shorten the result. placed_ ties the calls
 * together: while it is false, the next Place jumps instead of easing.
 */
#include "platform/packages/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarController.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/physics/RaycastHit.h"

namespace packages {

using engine::Quaternion;
using engine::Vector3;

ChaseFraming ChaseFraming::Fit(const engine::Bounds& vehicle, float fieldOfView, float aspect) {
  ChaseFraming f{};
  f.lookHeight = vehicle.max().y;
  const float pitch = kPitch * engine::Mathf::Deg2Rad;
  const Vector3 forward{0, -std::sin(pitch), std::cos(pitch)}, up{0, std::cos(pitch), std::sin(pitch)};
  const float tanV = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
  const float tanUp = tanV * kFill, tanSide = tanV * std::max(aspect, 0.1f) * kFill;
  // The camera stands `t` back from the look point along the view; each corner and each edge of
  // the view asks for a least t, in closed form as the corner's depth grows with t.
  float t = 0;
  const Vector3 lo = vehicle.min(), hi = vehicle.max();
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 c{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    const Vector3 rel = c - Vector3{0, f.lookHeight, 0};
    const float depth = Vector3::Dot(rel, forward);
    // A camera t back sees the corner at a depth of t + depth, and the corner's offset over that
    // must stay within the filled tangent. With a 90 degree lens tanUp is 0.6, so a corner 1.2 m
    // off the axis and 2 m nearer the camera needs t = 1.2 / 0.6 + 2 = 4.
    t = std::max({t, std::fabs(Vector3::Dot(rel, up)) / tanUp - depth, std::fabs(rel.x) / tanSide - depth});
  }
  f.distance = t * std::cos(pitch);
  f.height = f.lookHeight + t * std::sin(pitch);
  return f;
}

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
    // The next frame that follows again jumps into place instead of easing from an offset that has
    // gone stale.
    placed_ = false;
    return;
  }
  const float dt = engine::Time::deltaTime();
  // At a rate of 8, a 0.02 s frame closes 0.16 of the gap; the clamp stops a long frame from
  // overshooting.
  Place(*t, engine::Mathf::Clamp01(followSpeed * dt), engine::Mathf::Clamp01(turnSpeed * dt));
}

void ChaseCamera::FitTo(engine::Transform& followed) {
  // Runs once per vehicle, so framing values set afterwards hold until another vehicle is
  // followed.
  if (!fitToTarget || fitted_.get() == &followed) return;
  fitted_ = &followed;
  const engine::Bounds bounds = engine::HierarchyBounds(followed);
  if (bounds.extents == Vector3{}) return;
  const engine::Camera* lens = GetComponent<engine::Camera>();
  const ChaseFraming f =
      ChaseFraming::Fit(bounds, lens ? lens->fieldOfView() : 60.f, lens ? lens->aspect() : 16.f / 9.f);
  distance = f.distance;
  height = f.height;
  lookHeight = f.lookHeight;
}

void ChaseCamera::Place(engine::Transform& followed, float positionBlend, float turnBlend) {
  FitTo(followed);
  const Vector3 fwd = followed.forward();
  // Only the horizontal heading counts, so the vehicle's pitch and roll do not tilt the camera's
  // place.
  const float targetYaw = std::atan2(fwd.x, fwd.z) * engine::Mathf::Rad2Deg;
  if (!placed_) {
    yaw_ = targetYaw;
    positionBlend = turnBlend = 1;
  }
  yaw_ += engine::Mathf::WrapAngle(targetYaw - yaw_) * turnBlend;
  const Vector3 pivot = followed.position() + Vector3{0, lookHeight, 0};
  const Vector3 wanted = Quaternion::Euler(0, yaw_, 0) * Vector3{0, 0, -distance} + Vector3{0, height, 0};
  offset_ = placed_ ? Vector3::Lerp(offset_, wanted, positionBlend) : wanted;
  placed_ = true;
  Vector3 pos = followed.position() + offset_;

  // Cast from the target to where the camera would be: a wall in between pulls it in.
  const Vector3 ray = pos - pivot;
  const float length = ray.magnitude();
  engine::RaycastHit hit;
  // The cast changes pos but not offset_, so the camera returns at once when the wall is gone. The
  // length test keeps the division from zero.
  if (length > 1e-4f && engine::Physics::SphereCast(pivot, castRadius, ray / length, hit, length, obstacleLayers,
                                                    engine::QueryTriggerInteraction::Ignore))
    pos = pivot + ray / length * hit.distance;
  transform().setPosition(pos);
  const Vector3 look = pivot - pos;
  if (look.sqrMagnitude() > 1e-6f) transform().setRotation(Quaternion::LookRotation(look.normalized()));
}

}  // namespace packages
