#pragma once
// The driving HUD's drag surface: every drag on its screen area orbits the driving camera.
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"
#include "world/CustomCamera.h"

namespace world {

class CameraRotation : public engine::Component, public engine::DragHandler {
 public:
  engine::Ref<CustomCamera> camScr;

  void OnDrag(const engine::PointerEventData& e) override;
};

}  // namespace world
