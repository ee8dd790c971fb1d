#pragma once
// The simpler tuner: in a gameplay scene, after 5 s below 20 (or above 30) frames per
// second, one step of a geometric resolution scale, 0.9 per step down to 0.5. Nothing is stored.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"

namespace quality {

class NewDeviceQuality : public engine::Component {
 public:
  enum class AdjustmentType : int32_t { Increase = 0, Decrease = 1 };
  enum class SceneType : int32_t { Mainmenu = 0, Gameplay = 1 };
  enum class GraphicLevelGPUBased : int32_t { High = 0, Standard = 1, Low = 2 };

  static constexpr float kMinFps = 20, kMaxFps = 30, kTimerSeconds = 5, kSmallestScale = 0.5f;

  SceneType sceneType = SceneType::Mainmenu;
  engine::Ref<engine::SceneObject> canvasObject;
  engine::Ref<engine::Text> fpsText;
  bool oneTimeExecute = false;
  int counter = 0;
  float fpsTimer = 0;
  float screenWidth = 0, screenHeight = 0;
  double lastFrameTime = 0;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void CounterUpdate(AdjustmentType adjustmentType);
};

}  // namespace quality
