#pragma once
// The frame counter: a smoothed frame time and rate drawn in the top-left corner.
#include <string>

#include "platform/engine/Component.h"

namespace quality {

class fps : public engine::Component {
 public:
  float deltaTime = 0;
  float red = 1, blue = 1, green = 1;

  void OnFrame() override;
  void OnImmediateGui() override;
  /// "{0:0.0} ms ({1:0.} fps)" for a smoothed frame time in seconds.
  static std::string Line(float deltaTime);
  /// The label's height and font size on a screen `screenHeight` pixels high.
  static int LabelSize(int screenHeight) { return screenHeight * 2 / 100; }
};

}  // namespace quality
