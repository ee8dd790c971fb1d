#pragma once
// The "Game" scene's open area until the city comes: cars parked beside the playground ready to be
// entered, a few buildings round an open square to drive about, and two AI characters kept at a
// distance from the player's start.
#include "platform/engine/Scene.h"

namespace scenes {

/// Adds the parked cars, the buildings and the AI characters (with their navigation surface).
void BuildGameDistrict(engine::Scene& scene);

}  // namespace scenes
