#pragma once
// Getting in and out of the vehicles the vehicle builders make: each car kind gets its entries
// (a hinged driver door, on the bus a sliding passenger door with two seats), the entry
// triggers, seats with their hand and foot goals, the vehicle camera's settings and the car
// assistant; the player gets its rider and the rider's animator states.
#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "riding/zvCarAssistant.h"
#include "riding/zvVehicleRiderShooter.h"
#include "scenes/VehicleTemplates.h"

namespace scenes {

/// Adds the riding content to a drivable vehicle built by the kind's builder (its anchors and
/// car controller in place); null for a kind that is not entered by door (the motorbike).
com::brennix::games::zvCarAssistant* AddVehicleEntries(engine::SceneObject& vehicle, VehicleKind kind);

/// A drivable vehicle of `kind` standing at `position` turned by `yaw` degrees, ready to be entered.
engine::SceneObject& ParkVehicle(engine::Scene& scene, VehicleKind kind, engine::Vector3 position, float yaw,
                                 const VehicleLook& look = {});

/// Adds the rider's parameters and states to a character controller before it is shared: a state
/// with its length per enter and exit animation, the seated loops "Driving" and "Riding", and the
/// gear, collision and reverse states that hand back to riding.
void AddRiderStates(engine::AnimatorController& controller);

/// Makes the player a rider: the shooter rider with its door probe. Call after the character's
/// controller and input are on `player`.
com::brennix::games::zvVehicleRiderShooter& AddRider(engine::SceneObject& player);

}  // namespace scenes
