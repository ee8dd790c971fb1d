/*
 * Queues walking as input-axis events and turns a walker by setting its rotation directly.
 * WalkAlong splits a world direction into sideways and forward parts of the flattened camera view
 * and hands both to SetMoveAxes.
 */
#include "app/PlayerSteering.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace app {

void SetMoveAxes(engine::Engine& e, float horizontal, float vertical) {
  e.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Horizontal", .value = horizontal});
  e.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = vertical});
}

engine::Vector3 GroundOffset(engine::Vector3 from, engine::Vector3 to) {
  engine::Vector3 d = to - from;
  d.y = 0;
  return d;
}

void WalkAlong(engine::Engine& e, engine::Vector3 direction) {
  engine::Vector3 forward = engine::Vector3::forward();
  if (engine::Camera* cam = engine::Camera::main()) forward = cam->transform().forward();
  forward.y = 0;
  // A camera looking straight down has almost no forward left once the height is dropped; the
  // world's forward then replaces it.
  forward = forward.sqrMagnitude() > 1e-6f ? forward.normalized() : engine::Vector3::forward();
  const engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up(), forward);
  SetMoveAxes(e, engine::Vector3::Dot(direction, right), engine::Vector3::Dot(direction, forward));
}

void FaceTowards(engine::SceneObject& walker, engine::Vector3 target) {
  const engine::Vector3 to = target - walker.transform().position();
  // A target straight above or below gives no heading. Otherwise the yaw counts from +Z: an offset
  // of (1, 0, 0) gives 90 degrees.
  if (to.x * to.x + to.z * to.z > 1e-8f)
    walker.transform().setRotation(engine::Quaternion::Euler(0, std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg, 0));
  if (engine::Camera* cam = engine::Camera::main()) cam->object().SendMessage("SnapBehindTarget");
}

}  // namespace app
