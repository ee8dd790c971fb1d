#pragma once
// The yard's company: cars parked beside its playground ready to be entered, and two AI
// characters (with their navigation surface) kept at a distance from where the player comes in.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace scenes {

/// Adds the vehicle camera, the parked cars and the AI characters round the yard's `origin`.
void BuildGameDistrict(engine::Scene& scene, engine::Vector3 origin);

}  // namespace scenes
