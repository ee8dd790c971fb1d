#pragma once
// A building of the stand-in city: a solid block on the "Building" layer with rows of windows on
// its face, until the city brings its own.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

/// A block `size` metres large standing on `base` under `parent`, turned by `facing` degrees; its
/// windows are on the face towards its local -x.
engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   engine::Vector3 base, engine::Vector3 size, engine::Color facade, float facing);

}  // namespace scenes
