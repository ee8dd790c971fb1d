#pragma once
// Trees and street lights (drawn only: nothing stops at them) and their places along the city's
// sidewalks, kept clear of the layout's spots where cars are put.
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/CityPalette.h"

namespace scenes {

/// A tree standing at `foot`, `scale` times a street tree's size (about 6 m high at 1).
engine::SceneObject& MakeTree(engine::Scene& scene, engine::SceneObject& parent, const CityPalette& palette,
                              engine::Vector3 foot, float scale, bool dark);

/// A street light standing at `foot`, its arm and lamp reaching out `yaw` degrees (0 is north).
engine::SceneObject& MakeStreetLight(engine::Scene& scene, engine::SceneObject& parent, const CityPalette& palette,
                                     engine::Vector3 foot, float yaw);

/// Lines every block's sidewalks with trees (sized by `random`) and a street light a side.
void BuildStreetFurniture(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette,
                          engine::RandomGenerator& random);

}  // namespace scenes
