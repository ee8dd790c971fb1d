#pragma once
// Parameterised builders for the vehicle models that the scenes show.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

enum class VehicleKind { Car, MonsterTruck, Bike };

/// A vehicle of primitive shapes: body, cabin (not on bikes) and wheels sized by the kind.
engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleKind kind, engine::Color body);

}  // namespace scenes
