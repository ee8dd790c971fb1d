#pragma once
// Parameterised builders for the vehicle and character models that the scenes show.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

enum class VehicleKind { Car, MonsterTruck, Bike };

/// A vehicle of primitive shapes: body, cabin (not on bikes) and wheels sized by the kind.
engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleKind kind, engine::Color body);
/// A standing character: legs, torso, arms and head, dressed in `outfit`; it carries a
/// collider so pointer rays can find it.
engine::SceneObject& MakeCharacterModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        engine::Color outfit, engine::Color skin);

}  // namespace scenes
