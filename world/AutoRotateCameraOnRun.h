#pragma once
// While the player runs, the on-foot camera turns sideways at a steady rate through the HUD's
// touch look pad; and a restart of the open world.
#include "platform/engine/Component.h"
#include "world/TouchLookPad.h"

namespace world {

class AutoRotateCameraOnRun : public engine::Component {
 public:
  /// The live one (the first created while none is live), or nullptr.
  static AutoRotateCameraOnRun* Instance();

  /// The HUD's touch look pad whose camera axes this drives.
  engine::Ref<TouchLookPad> MC;
  bool isRunning = false;
  /// The yaw fed each frame is their product.
  float RotateSpeed = 1;
  float AutoRotationSmoother = 0.5f;

  /// Starts or stops the turn; stopping also zeroes the pad's axes once.
  void SetIsRunning(bool running);
  /// Reloads the scene loaded now.
  void Restart();

  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace world
