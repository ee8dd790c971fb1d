#pragma once
// Caps the frame rate at 30 and, once when it starts, corrects the resolution from the
// measured rate: half the pixels below `minTargetFPS`, 1.1 times above `maxTargetFPS`,
// keeping the screen's aspect ratio.
#include "platform/engine/Component.h"

namespace quality {

class DynamicResolutionOptimizer : public engine::Component {
 public:
  float minTargetFPS = 15;
  float maxTargetFPS = 30;
  float startTargetResolution = 0;

  void OnStarted() override;

 private:
  void SetTargetPixelCount(float pixels);
};

}  // namespace quality
