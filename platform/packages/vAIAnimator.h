#pragma once
// The AI's animator controller: the character's layers and parameters with the shooter's reload
// and equip states and their tags on the upper-body layer, the aim pose tagged "Upperbody Pose",
// an arms-only layer, and the shooter's parameters; with the hashes the AI controllers read.
#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace packages {

namespace vAIAnimatorNames {
inline constexpr std::string_view UpperBodyLayer = "UpperBody";
inline constexpr std::string_view ArmsOnlyLayer = "ArmsOnly";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view Equip = "Equip";
inline constexpr std::string_view IsReloadingTag = "IsReloading";
inline constexpr std::string_view IsEquippingTag = "IsEquipping";
inline constexpr std::string_view UpperbodyPoseTag = "Upperbody Pose";
}  // namespace vAIAnimatorNames

struct vAIAnimatorHashes {
  int isReloadingTag, isEquippingTag, upperbodyPoseTag;
  int canAim, isAiming, shotId, upperBodyId, moveSetId;
  int reload, equip;
  static const vAIAnimatorHashes& Get();
};

/// Some layer's current state carries the tag.
bool AnimatorHasTag(const engine::Animator& animator, int tagHash);

/// A fresh AI controller; scenes may add states before sharing it.
std::shared_ptr<engine::AnimatorController> MakeAIAnimatorController();

}  // namespace packages
