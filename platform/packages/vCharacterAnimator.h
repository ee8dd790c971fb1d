#pragma once
// The character package's animator controller: locomotion states on the base layer (played
// by the motor), aiming and hit reactions on the upper-body layer, and the parameter hashes.
#include <memory>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace packages {

namespace vAnimatorStates {
inline constexpr std::string_view FreeLocomotion = "Free Locomotion";
inline constexpr std::string_view CrouchLocomotion = "Crouch Locomotion";
inline constexpr std::string_view Airborne = "Airborne";
inline constexpr std::string_view Roll = "Roll";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view GenericAction = "Generic Action";
inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view UpperDefault = "Default";
inline constexpr std::string_view Aim = "Aim";
inline constexpr std::string_view Hit = "Hit";
}  // namespace vAnimatorStates

/// State tags the poses read for states that scenes add (getting into and out of a vehicle, seated).
namespace vAnimatorTags {
inline constexpr std::string_view VehicleEnter = "VehicleEnter";
inline constexpr std::string_view VehicleExit = "VehicleExit";
inline constexpr std::string_view Seated = "Seated";
}  // namespace vAnimatorTags

/// Parameter hashes, computed once.
struct vAnimatorHashes {
  int inputHorizontal, inputVertical, inputMagnitude, isGrounded, isCrouching, isSprinting, isStrafing, isSliding,
      isAiming, groundDistance, verticalVelocity, animationSpeed;
  int freeLocomotion, crouchLocomotion, airborne, roll, ladder, death, aim, hit;
  int vehicleEnterTag, vehicleExitTag, seatedTag;
  static const vAnimatorHashes& Get();
};

/// A fresh controller with the package's layers ("Base Layer", "UpperBody") and parameters;
/// scenes add their own states (vehicle entries) before sharing it.
std::shared_ptr<engine::AnimatorController> MakeCharacterAnimatorController();

}  // namespace packages
