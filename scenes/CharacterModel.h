#pragma once
// Parameterised builder for the character models the scenes show: a jointed humanoid whose
// parts nest (hips -> spine -> head and arms, hips -> legs, upper -> lower limb) so that local
// rotations pose it, named in the root's packages::vHumanoid rig.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidRig.h"

namespace scenes {

/// How a figure is dressed.
struct CharacterLook {
  engine::Color outfit;
  engine::Color skin;
  /// Trousers and shoes; a darker outfit when left black.
  engine::Color trousers = engine::Color::black();
  engine::Color shoes{0.12f, 0.1f, 0.09f, 1};
};

/// The jointed figure's parts under `root`, standing on the root's origin and facing its +z;
/// adds the root's vHumanoid with the rig and returns it.
packages::vHumanoid& BuildHumanoidFigure(engine::Scene& scene, engine::SceneObject& root, const CharacterLook& look);

/// A standing character: the jointed figure dressed in `outfit`, with a collider so pointer
/// rays can find it.
engine::SceneObject& MakeCharacterModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        engine::Color outfit, engine::Color skin);

}  // namespace scenes
