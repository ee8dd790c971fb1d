#pragma once
// Switches the view between the car (its camera and HUD canvas) and the player on foot.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace world {

class Ref : public engine::Component {
 public:
  /// The live switch (the first created while none is live), or nullptr.
  static Ref* Instance();

  engine::Ref<engine::SceneObject> CarCanvas, CarCamera, TPCCamera;

  /// Shows the car's camera and canvas, hides the on-foot camera.
  void SwitchToCarView();
  /// The reverse.
  void SwitchToTPC();

  void OnCreated() override;
};

}  // namespace world
