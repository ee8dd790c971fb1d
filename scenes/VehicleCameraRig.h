#pragma once
// The framework's vehicle camera as a scene object: a rig with its lens tagged "MainCamera",
// inactive until a car assistant takes it for the player's ride.
#include "platform/engine/Scene.h"
#include "riding/zvVehicleCamera.h"

namespace scenes {

/// An inactive "VehicleCamera" rig with its "Camera" lens, logging its refusals.
com::brennix::games::zvVehicleCamera& MakeVehicleCameraRig(engine::Scene& scene);

}  // namespace scenes
