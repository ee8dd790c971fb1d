#pragma once
// The shared settings assets of the vehicle camera's three modes; the first three fields are common.
#include "platform/engine/Math.h"
#include "riding/zvCameraRotationLimit.h"

namespace com::brennix::games {

/// The engine step in which a mode updates.
enum class zvUpdateMode : int { PhysicsStep = 0, FrameStep = 1, LateFrameStep = 2 };

struct zvCameraModeData {
  virtual ~zvCameraModeData() = default;
  /// The mode may be chosen by the view-change input.
  bool useMode = true;
  zvCameraRotationLimit rotationLimit;
  zvUpdateMode updateMode = zvUpdateMode::LateFrameStep;
};

struct zvInsideModeData : zvCameraModeData {
  /// Head-offset smoothing rate per second.
  float positioningSpeed = 10;
  /// Sideways head offset at full yaw; offsets up to the dead range are dropped.
  float xMoveLookRange = 1.2f;
  float xMoveLookDeadRange = 0.25f;
  /// Upward head offset at full upward pitch; offsets up to the dead range are dropped.
  float yMaxMoveLookRange = 30;
  float yMoveLookDeadRange = 25;
};

struct zvOutsideModeData : zvCameraModeData {};

struct zvOrbitModeData : zvCameraModeData {
  /// Orbit centre relative to the target, in world axes.
  engine::Vector3 mainTargetOffset{0, 1, 0};
  /// Orbit distance and its zoom limits.
  zvFloatMinMax distance{2, 12, 0};
  /// Distance change per unit of the zoom axis.
  float zoomSpeed = 10;
  /// Position smoothing rate per second.
  float followSpeed = 5;
};

}  // namespace com::brennix::games
