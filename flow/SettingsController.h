#pragma once
// The settings panel: music, sound and shadow toggles and the camera sensitivity, all stored.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace flow {

class SettingsController : public engine::Component {
 public:
  engine::Ref<engine::Slider> sensitivitySlider;
  engine::Ref<engine::SceneObject> musicEnabled, musicDisabled, sfxEnabled, sfxDisabled, shadowsEnabled,
      shadowsDisabled;
  /// The menu's panel starts the menu music; a panel placed in play leaves that scene's music on.
  bool playsMenuMusic = true;

  void OnStarted() override;

  void EnableMusic();
  void DisableMusic();
  void EnableSfx();
  void DisableSfx();
  void EnableShadows();
  void DisableShadows();
  void OnSensitivityChange(float value);
};

}  // namespace flow
