#pragma once
// Templates of the AI characters: the jointed figure on a capsule body with the AI controllers on
// the AI motor, a navigation agent, health, the articulated ragdoll, the revive behaviour, a head
// track and the AI animator. The pedestrian fights with its fists when hurt; the shooter carries a
// pistol and fires at the player in bursts.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/physics/NavigationSurface.h"
#include "riding/zvControlAIMelee.h"
#include "riding/zvControlAIShooter.h"
#include "scenes/CharacterModel.h"

namespace scenes {

/// A pedestrian's casual clothes and the shooter's dark blue uniform.
extern const CharacterLook kPedestrianLook;
extern const CharacterLook kShooterLook;

/// A melee pedestrian standing at `position`: wanders about, strikes back at whoever hurts it (or
/// at the player on sight once `attackAtFirstSight` is set).
com::brennix::games::zvControlAIMelee& MakeMeleePedestrian(engine::Scene& scene, engine::Vector3 position,
                                                          const CharacterLook& look = kPedestrianLook,
                                                          const std::string& name = "Pedestrian");
/// A shooter AI standing at `position` with a pistol: chases the player on the navigation grid and
/// fires at it from within 12 m.
com::brennix::games::zvControlAIShooter& MakeShooterAI(engine::Scene& scene, engine::Vector3 position,
                                                      const CharacterLook& look = kShooterLook,
                                                      const std::string& name = "ShooterAI");
/// A navigation surface over `size` metres around `center` (its height the floor's), for walkers
/// whose capsule is 0.35 m wide.
engine::NavigationSurface& AddNavigationSurface(engine::Scene& scene, engine::Vector3 center, engine::Vector2 size);

}  // namespace scenes
