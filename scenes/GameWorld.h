#pragma once
// The open world's components on the city, the player and the HUD: the game manager with its
// vehicle lists, the chosen vehicle's places at home and the police car; the door checker, the
// bike handler and the home zone on the player; the radio; the driving camera; and the HUD's
// buttons bound to them.
#include "platform/engine/Scene.h"
#include "scenes/CityBuilder.h"
#include "scenes/GameHud.h"

namespace scenes {

/// Wires the open world into `scene`: the city's spots, the HUD built for `player`, and the
/// third-person camera object `camera` that follows the player on foot.
void BuildGameWorld(engine::Scene& scene, const CitySpots& city, const GameHud& hud, engine::SceneObject& player,
                    engine::SceneObject& camera);

}  // namespace scenes
