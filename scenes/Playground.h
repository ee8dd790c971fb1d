#pragma once
// The open world's ground made walkable, with a few things to try on foot (boxes to walk round,
// a ledge to jump, a beam to crouch under, a platform with a ladder, a lever), and the player
// with the main camera following it.
#include "platform/engine/Scene.h"

namespace scenes {

/// Adds the playground and the player to a scene that has its "Ground" plane and main camera.
void BuildOnFootPlayground(engine::Scene& scene);

}  // namespace scenes
