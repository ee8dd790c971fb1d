#pragma once
// Parameterised builder for the character models that the scenes show.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

/// A standing character: legs, torso, arms and head, dressed in `outfit`; it carries a
/// collider so pointer rays can find it.
engine::SceneObject& MakeCharacterModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        engine::Color outfit, engine::Color skin);

}  // namespace scenes
