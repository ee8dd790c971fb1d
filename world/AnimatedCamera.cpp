/*
 * Turns the camera's offset from its target and the camera's own rotation by the same small yaw
 * each frame, so distance, height and framing hold while it circles.
 */
#include "world/AnimatedCamera.h"

#include "platform/engine/Time.h"

namespace world {

void AnimatedCamera::OnFrame() {
  const engine::Transform* t = target.get();
  if (!t) return;
  const engine::Quaternion turn =
      engine::Quaternion::AngleAxis(rotationSpeed * engine::Time::deltaTime(), engine::Vector3::up());
  const engine::Vector3 centre = t->position();
  transform().SetPositionAndRotation(centre + turn * (transform().position() - centre), turn * transform().rotation());
}

}  // namespace world
