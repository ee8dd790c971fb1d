#pragma once
// A fade from black over the whole screen: black for a moment, then clearing.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

namespace world {

class CameraFade : public engine::Component {
 public:
  /// The full-screen image, transparent black from the start.
  engine::Ref<engine::Image> fadeImage;
  /// Alpha cleared per second once the delay is over.
  float fadeSpeed = 0.33f;
  /// 0 waiting (black), 1 fading, 2 done.
  int32_t currentState = 2;
  float currentAlpha = 1;
  /// Seconds left black.
  float delayTimer = 1;
  /// How long the screen stays black before it clears.
  static constexpr float kBlackSeconds = 0.8f;

  /// Black at once, clearing after the delay.
  void StartFadeOut();

  void OnStarted() override;
  void OnFrame() override;

 private:
  void Apply();
};

}  // namespace world
