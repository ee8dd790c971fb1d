/*
 * Turns its object each frame from the cached transform and camera; without either it keeps its
 * last rotation.
 */
#include "riding/zvBillboard.h"

#include "platform/engine/SceneObject.h"

namespace com::brennix::games {

void zvBillboard::OnStarted() { tr = &transform(); }

void zvBillboard::OnFrame() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  engine::Camera* camera = mainCamera.get();
  engine::Transform* self = tr.get();
  if (!camera || !self) return;
  const engine::Transform& view = camera->transform();
  // The target is offset from the object itself, so the camera's position plays no part.
  self->LookAt(self->position() + view.forward(), view.up());
}

}  // namespace com::brennix::games
