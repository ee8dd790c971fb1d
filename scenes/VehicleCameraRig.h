#pragma once
// The framework's vehicle camera as a scene object: a rig with its lens tagged "MainCamera",
// inactive until a car assistant takes it for the player's ride; and the seat view's settings.
#include <memory>

#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/packages/ChaseCamera.h"
#include "riding/zvVehicleCamera.h"

namespace scenes {

/// An inactive "VehicleCamera" rig with its "Camera" lens, logging its refusals.
com::brennix::games::zvVehicleCamera& MakeVehicleCameraRig(engine::Scene& scene);

/// Where the rig's lens (60 degrees, on a landscape screen) stands behind a vehicle with these
/// bounds to see it whole with the road ahead: the outside view's pivot and the orbit's reach.
packages::ChaseFraming FrameForVehicleCamera(const engine::Bounds& vehicle);

/// The seat view's settings, in metres: a head that leans a little as the look turns and rises.
std::shared_ptr<com::brennix::games::zvInsideModeData> MakeInsideView();

}  // namespace scenes
