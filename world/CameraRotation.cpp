/*
 * Passes each drag's movement on to the driving camera, if set.
 */
#include "world/CameraRotation.h"

namespace world {

void CameraRotation::OnDrag(const engine::PointerEventData& e) {
  if (CustomCamera* cam = camScr.get()) cam->Drag(e.delta);
}

}  // namespace world
