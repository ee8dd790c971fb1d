#pragma once
// The city's special blocks: the home (house, garage, driveway and the "Home" trigger), the
// parking (bays for the locked vehicles and a row for cars), the plaza (paving, the pond, a
// climbing wall, benches) and the police station.
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/CityPalette.h"

namespace scenes {

/// The home block; returns the trigger tagged "Home".
engine::SceneObject& BuildHome(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette);

/// The parking block's markings.
void BuildParking(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette);

struct Plaza {
  engine::SceneObject* pond = nullptr;
  engine::SceneObject* climbWall = nullptr;
};
/// The plaza block: no buildings; its pond is a trigger tagged "Water" on the Water layer.
Plaza BuildPlaza(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette);

/// The police station block.
void BuildPoliceStation(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette);

}  // namespace scenes
