#pragma once
// The selection stage's camera: circles its target slowly at its distance, glides to a new
// target or distance rather than jumping, and zooms with the scroll wheel within limits.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace flow {

/// How much farther than its distance a camera framed for a 16:9 screen stands on the current one (1 when as wide or wider).
float NarrowScreenStepBack();

class StageOrbitCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float distance = 6.f;
  float minDistance = 2.f, maxDistance = 14.f;
  /// Degrees per second of the idle circling.
  float orbitSpeed = 10.f;
  float pitch = 15.f;
  float yaw = 0.f;
  /// Metres of distance per scroll step.
  float zoomStep = 0.5f;
  /// How quickly the camera closes on its goal (per second).
  float smoothing = 4.f;

  void OnStarted() override;
  void OnLateFrame() override;

 private:
  engine::Vector3 focus_;
  float currentDistance_ = 0;
};

}  // namespace flow
