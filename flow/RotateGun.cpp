/*
 * Carries a drag from frame to frame in isRotating: a press sets it only if a ray from the main
 * camera hits a collider within rayDistance, and the release clears it.
 */
#include "flow/RotateGun.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SingleInstance.h"
#include "platform/physics/Physics.h"

namespace flow {
namespace {

using Known = engine::SingleInstance<RotateGun>;

}  // namespace

RotateGun* RotateGun::instance() { return Known::Get(); }

void RotateGun::OnStarted() { Known::Set(this); }

void RotateGun::OnFrame() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    if (engine::Camera* cam = engine::Camera::main()) {
      engine::Ray ray = cam->ScreenPointToRay(pointer);
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(ray.origin, ray.direction, hit, rayDistance)) {
        isRotating = true;
        mouseStartPosition = {pointer.x, pointer.y, 0};
      }
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    isRotating = false;
  } else if (isRotating) {
    // The yaw is computed from the whole travel, not added to the last one: at speed 1, a pointer
    // 30 to the right of the start gives -30 degrees.
    if (engine::Transform* g = gunObject.get())
      g->setRotation(engine::Quaternion::Euler(0, -rotationSpeed * (pointer.x - mouseStartPosition.x), 0));
  }
  // Equal values mean the hint is in the wrong state, so SetActive is called only on a change.
  if (engine::SceneObject* hint = rotateToViewObject.get())
    if (hint->activeSelf() == isRotating) hint->SetActive(!isRotating);
}

}  // namespace flow
