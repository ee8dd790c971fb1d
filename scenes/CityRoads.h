#pragma once
// The city's ground as drawn (all flush and visual only: the one ground collider carries wheels
// and feet): grass round the city, the asphalt of the road grid with its lane edge lines, double
// centre lines and stop lines, and round every block its kerb and sidewalk. The surfaces lie in
// thin layers a few millimetres apart, each drawn as few, large parts.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/CityPalette.h"

namespace scenes {

/// The drawn ground's layers, from the lowest; a layer's top is `layer * kGroundLayerStep` above 0.
enum class GroundLayer : int {
  OuterKerb = 1,
  OuterSidewalk,
  OuterLine,
  Asphalt,
  Marking,
  BlockAsphalt,
  Kerb,
  Sidewalk,
  /// A block's own ground (lawn, paving, parking).
  Interior,
  /// Drawn on a block's ground: bays, paths, the pond.
  Detail,
  /// On the details: the pond's water, bay lines.
  Top,
};
inline constexpr float kGroundLayerStep = 0.006f;

/// A flat slab of the drawn ground centred on `centre` (x, z), `size` metres (x, z), its top at `layer`.
engine::SceneObject& GroundSlab(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                                const CityPalette::MaterialRef& material, engine::Vector2 centre, engine::Vector2 size,
                                GroundLayer layer);

/// Draws the grass, the roads and the blocks' kerbs and sidewalks under `city`.
void BuildCityRoads(engine::Scene& scene, engine::SceneObject& city, const CityPalette& palette);

}  // namespace scenes
