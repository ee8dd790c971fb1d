#pragma once
// Builders for the actions a character on foot can take in a scene: a ladder up a wall and a
// generic action trigger (a lever on a post).
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

/// A ladder of `height` metres whose foot stands at `foot` against a wall it faces along `yaw`
/// degrees: rails and rungs, the trigger volume before it, the match target at its foot and the
/// exit on top of the wall.
engine::SceneObject& MakeLadder(engine::Scene& scene, const std::string& name, engine::Vector3 foot, float height,
                                float yaw);

/// A lever on a post at `position` whose trigger volume offers the generic action; the character
/// faces along `yaw` degrees while it pulls.
engine::SceneObject& MakeGenericActionTrigger(engine::Scene& scene, const std::string& name, engine::Vector3 position,
                                              float yaw);

}  // namespace scenes
