#pragma once
// The framework's vehicle camera as a scene object: a rig with its lens tagged "MainCamera",
// inactive until a car assistant takes it for the player's ride; and the seat view's settings.
#include <memory>

#include "platform/engine/Scene.h"
#include "riding/zvVehicleCamera.h"

namespace scenes {

/// An inactive "VehicleCamera" rig with its "Camera" lens, logging its refusals.
com::brennix::games::zvVehicleCamera& MakeVehicleCameraRig(engine::Scene& scene);

/// The seat view's settings, in metres: a head that leans a little as the look turns and rises.
std::shared_ptr<com::brennix::games::zvInsideModeData> MakeInsideView();

}  // namespace scenes
