#pragma once
// Ties the "Game" scene's third-person camera to the rest of the scene: the HUD's sensitivity
// slider reaches it through the HUD's world links (value / 4 times the base sensitivity, so the
// slider's default 4 keeps it), and on a narrow (portrait) screen it steps back as the
// selection stage's camera does.
#include "flow/UIManager.h"
#include "platform/engine/Component.h"

namespace scenes {

class GameplayCameraLink : public engine::Component {
 public:
  /// The slider value that leaves the camera's base sensitivity unchanged.
  static constexpr float kNeutralSensitivity = 4.f;
  /// The HUD whose sensitivity link this fills.
  engine::Ref<flow::UIManager> hud;

  void OnStarted() override;
  void OnFrame() override;
};

}  // namespace scenes
