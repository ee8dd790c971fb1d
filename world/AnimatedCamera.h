#pragma once
// A showcase camera that circles its target slowly about the vertical through it.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace world {

class AnimatedCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  /// Degrees per second.
  float rotationSpeed = 5;

  void OnFrame() override;
};

}  // namespace world
