#pragma once
// The HUD's touch look pad: the virtual camera axes it holds turn the on-foot camera beside the
// mouse and the drag, whatever the device (they are the engine's virtual "Mouse X" and "Mouse Y"
// axes, which the character's look input reads). Values stay until set again, and are cleared
// when the pad is disabled or destroyed, so a pad gone with its scene never keeps turning the camera.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace world {

class TouchLookPad : public engine::Component {
 public:
  /// Look input held on the pad (x yaw, y pitch), in the mouse's units per frame.
  void SetCameraAxes(engine::Vector2 axes);
  engine::Vector2 cameraAxes() const { return axes_; }

  void OnDisabled() override;

 private:
  engine::Vector2 axes_;
};

}  // namespace world
