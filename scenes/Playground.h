#pragma once
// The yard's things to try on foot: boxes to walk round, a ledge to jump, a beam to crouch under,
// a platform with a ladder, a wall and a lever, laid out round the yard's origin.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace scenes {

/// Adds the playground round `origin` (its layout faces north, +z, from there).
void BuildOnFootPlayground(engine::Scene& scene, engine::Vector3 origin);

}  // namespace scenes
