/*
 * Places a camera on a slowly turning orbit. Scroll input changes the goal, `distance`, while the
 * private focus and current distance trail behind their goals, and the camera is placed from those
 * trailing values. OnStarted sets both to their goals, so the first frames do not glide in from
 * the origin.
 */
#include "flow/StageOrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace flow {

float NarrowScreenStepBack() {
  // The distances are set for a landscape screen; a narrower one steps back so the subject keeps its width in view.
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(engine::Screen::height(), 1));
  // At 4:3 the ratio is 1.78 / 1.33 = 1.33 and its root 1.15; at 16:9 or wider the result is 1.
  return std::sqrt(std::max(1.f, (16.f / 9.f) / std::max(aspect, 0.1f)));
}

void StageOrbitCamera::OnStarted() {
  if (engine::Transform* t = target.get()) focus_ = t->position();
  currentDistance_ = engine::Mathf::Clamp(distance, minDistance, maxDistance);
}

void StageOrbitCamera::OnLateFrame() {
  const float dt = engine::Time::deltaTime();
  float scroll = engine::Input::GetAxis("Mouse ScrollWheel");
  if (std::isfinite(scroll) && scroll != 0.f) distance -= scroll * zoomStep;
  if (!std::isfinite(distance)) distance = maxDistance;
  distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);
  yaw = engine::Mathf::WrapAngle(yaw + orbitSpeed * dt);

  // With smoothing 4, a 0.05 s frame closes a fifth of the gap; the clamp keeps a 0.5 s frame from
  // overshooting.
  const float blend = engine::Mathf::Clamp01(smoothing * dt);
  if (engine::Transform* t = target.get()) focus_ = engine::Vector3::Lerp(focus_, t->position(), blend);
  currentDistance_ = engine::Mathf::Lerp(currentDistance_, distance, blend);

  engine::Vector3 offset =
      engine::Quaternion::Euler(pitch, yaw, 0) * engine::Vector3(0, 0, -currentDistance_ * NarrowScreenStepBack());
  transform().setPosition(focus_ + offset);
  transform().LookAt(focus_);
}

}  // namespace flow
