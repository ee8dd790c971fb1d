/*
 * Works out clamped look angles and lays them over the current pose of chest and head. Each part's
 * last turn is remembered, so one HeadLook serves one figure.
 */
#include "platform/packages/HeadLook.h"

#include <algorithm>
#include <cmath>

namespace packages {

using engine::Mathf::Rad2Deg;
using engine::Quaternion;
using engine::Vector3;

HeadLook::Angles HeadLook::Towards(const engine::Transform& facing, Vector3 eye, Vector3 point, const Limits& limits) {
  const Vector3 seen = facing.InverseTransformDirection(point - eye);
  return {std::clamp(std::atan2(seen.x, seen.z) * Rad2Deg, limits.minYaw, limits.maxYaw),
          std::clamp(-std::atan2(seen.y, std::hypot(seen.x, seen.z)) * Rad2Deg, limits.minPitch, limits.maxPitch)};
}

void HeadLook::Turn(engine::Transform& chest, engine::Transform& head, Angles look, float bodyWeight, float headWeight) {
  // With headWeight 1, a yaw of 40 at bodyWeight 0.25 turns the chest 10 and the head 30.
  turn(chest, chest_, Quaternion::Euler(0, look.yaw * bodyWeight, 0));
  turn(head, head_, Quaternion::Euler(look.pitch * headWeight, look.yaw * (1 - bodyWeight) * headWeight, 0));
}

void HeadLook::turn(engine::Transform& part, Turned& last, Quaternion by) {
  // The pose sets the part each frame; without one the part still holds last frame's turn.
  const Quaternion now = part.localRotation();
  const Quaternion& a = last.after;
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  const bool untouched = last.valid && std::fabs(engine::Quaternion::Dot(now, a)) > 1 - 1e-6f;
  const Quaternion base = untouched ? last.before : now;
  // Multiplying on the left turns about the parent's axes, not the part's own.
  last = {base, by * base, true};
  part.setLocalRotation(last.after);
}

}  // namespace packages
