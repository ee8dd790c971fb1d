#pragma once
// The device tuner: grades the device once per run and sets the quality level; in each
// scene restores the resolution earlier runs settled on; in gameplay scenes steps the
// resolution and quality level down (or up) after 5 s of a smoothed frame rate out of range,
// remembering the step in stored settings.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"

namespace quality {

class DeviceQuality : public engine::Component {
 public:
  enum class AdjustmentType : int32_t { Increse = 0, Decrese = 1 };
  enum class SceneType : int32_t { Mainmenu = 0, Gameplay = 1 };
  enum class GraphicLevelGPUBased : int32_t { High = 0, Standered = 1, Low = 2 };

  float MaxAvrageValue = 4500;
  float HighLevelAvrage = 55;
  float StandardLevelAvrage = 35;
  int totalQualitySettingsLevels = 3;
  /// The grade of this device and whether grading has run, for the running engine: a launch
  /// grades once, however many scenes it loads.
  static GraphicLevelGPUBased& graphicLevelGPUBased();
  static bool& OneTimeExecute();

  SceneType thisSceneType = SceneType::Mainmenu;
  float minFpsThresshold = 20;
  float maxFpsThresshold = 30;
  float timerForFPS_Low = 5;
  bool clampFps = false;
  bool showFps = true;
  engine::Ref<engine::SceneObject> canvasObject;
  engine::Ref<engine::Text> fpsText;

  float currentFrameRate = 0;
  float msec = 0;
  int counter = 0;
  float fpsTimer = 0;
  float screenWidth = 0, screenHeight = 0;
  bool changeToTerrain = false;
  float deltaTime = 0;
  int FPS_BOX_WIDTH = 0, FPS_BOX_HEIGHT = 0;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  void CheckDeviceState();
  void AdjustResolution(AdjustmentType adjustmentType);
  void UseOptimalResolution();
  void UseOriginalResolution();
  void QualityChange();
  void CounterUpdate(AdjustmentType adjustmentType);
  int GetLevelSetting() const;
  void ShowFpsInCorner();

  static const char* GradeName(GraphicLevelGPUBased grade);

 private:
  void CountOutOfRange(float frameTime);
};

}  // namespace quality
