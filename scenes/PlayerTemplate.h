#pragma once
// The player on foot and its third-person camera: a capsule body with the framework's controller
// chain and shooter-melee input, the jointed figure posed from its animator, head tracking, the
// articulated ragdoll, and an inventory whose equip area 0 holds the pistol in slot 1.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "riding/zvThirdPersonCamera.h"
#include "scenes/CharacterModel.h"

namespace scenes {

/// The player's root ("Player", tag "Player", layer 8) standing at `position`, the pistol in hand.
engine::SceneObject& MakePlayer(engine::Scene& scene, engine::Vector3 position, const CharacterLook& look);

/// Makes `cameraObject` (with its engine camera) the third-person camera following `target`, with
/// the states "Default", "Crouch", "Strafing", "Aiming", "CrouchingAiming" and "CarRider_Boarding".
com::brennix::games::zvThirdPersonCamera& AddThirdPersonCamera(engine::SceneObject& cameraObject,
                                                               engine::Transform& target);

}  // namespace scenes
