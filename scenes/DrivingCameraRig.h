#pragma once
// The driving camera as a scene object "vehicleCamera", inactive until the player drives: the
// package chase camera driven by the game's CustomCamera, its pivot and four cameras to cycle
// through (chase, bonnet, far and close).
#include <array>

#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/packages/ChaseCamera.h"
#include "world/CustomCamera.h"

namespace scenes {

struct DrivingCameraRig {
  engine::Ref<engine::SceneObject> object;
  engine::Ref<world::CustomCamera> customCamera;
  engine::Ref<packages::ChaseCamera> chaseCamera;
  engine::Ref<engine::Transform> pivot;
  /// In `changecamera`'s order: chase, bonnet, far (stays on the rig), close.
  std::array<engine::Ref<engine::Camera>, 4> cameras;
};

DrivingCameraRig MakeDrivingCameraRig(engine::Scene& scene);

}  // namespace scenes
