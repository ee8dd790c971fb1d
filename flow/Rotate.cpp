/*
 * Reads the start angles once, then advances and wraps its own copy of the yaw every frame.
 */
#include "flow/Rotate.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace flow {

void Rotate::OnStarted() { angles_ = transform().eulerAngles(); }

void Rotate::OnFrame() {
  angles_.y = engine::Mathf::WrapAngle(angles_.y + 100.f * engine::Time::deltaTime());
  transform().setEulerAngles(angles_);
}

}  // namespace flow
