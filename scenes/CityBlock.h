#pragma once
// A building of the city: a solid block on the "Building" layer with a ribbon of windows round
// it on every floor, split into windows by piers, a shop front at street level and a roof edge.
#include <memory>
#include <string>

#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

inline constexpr engine::Color kGlassColor{0.16f, 0.25f, 0.36f, 1}, kTrimColor{0.26f, 0.26f, 0.28f, 1};

/// A building's materials (shared between buildings of one colour).
struct BuildingLook {
  std::shared_ptr<engine::Material> facade, glass, trim;
};

/// A block `size` metres large standing on `base` under `parent`, turned by `facing` degrees;
/// floors are 4 m high.
engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   engine::Vector3 base, engine::Vector3 size, const BuildingLook& look, float facing);

/// The same in a facade colour of its own, with dark glass and trim.
engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   engine::Vector3 base, engine::Vector3 size, engine::Color facade, float facing);

}  // namespace scenes
