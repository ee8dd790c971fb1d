#pragma once
// The jointed parts of a humanoid model, shared by the procedural poses and the ragdoll.
// Each part's transform sits at its joint (hips at the pelvis centre, spine at the waist, head
// at the neck, arms at shoulder and elbow, legs at hip and knee); its segment runs `length`
// metres along the part's local up (spine, head) or local down (arms, legs) with `radius`.
// Nesting: hips -> spine -> head and upper arms; hips -> upper legs; upper -> lower limb.
// The rest pose has every part's local rotation at identity.
#include <array>
#include <cstddef>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

enum class HumanBone : int {
  Hips = 0,
  Spine,
  Head,
  UpperArmL,
  LowerArmL,
  UpperArmR,
  LowerArmR,
  UpperLegL,
  LowerLegL,
  UpperLegR,
  LowerLegR,
};
inline constexpr std::size_t kHumanBoneCount = 11;

struct HumanoidPart {
  engine::Ref<engine::Transform> transform;
  float length = 0;
  float radius = 0;
};

struct HumanoidRig {
  std::array<HumanoidPart, kHumanBoneCount> parts{};
  HumanoidPart& operator[](HumanBone b) { return parts[static_cast<std::size_t>(b)]; }
  const HumanoidPart& operator[](HumanBone b) const { return parts[static_cast<std::size_t>(b)]; }
  /// The bone whose joint the part hangs from (Hips for the hips itself).
  static constexpr HumanBone ParentOf(HumanBone b) {
    switch (b) {
      case HumanBone::Hips:
      case HumanBone::Spine:
      case HumanBone::UpperLegL:
      case HumanBone::UpperLegR: return HumanBone::Hips;
      case HumanBone::Head:
      case HumanBone::UpperArmL:
      case HumanBone::UpperArmR: return HumanBone::Spine;
      case HumanBone::LowerArmL: return HumanBone::UpperArmL;
      case HumanBone::LowerArmR: return HumanBone::UpperArmR;
      case HumanBone::LowerLegL: return HumanBone::UpperLegL;
      case HumanBone::LowerLegR: return HumanBone::UpperLegR;
    }
    return HumanBone::Hips;
  }
  /// Whether the segment runs along the part's local up (spine, head) rather than down.
  static constexpr bool PointsUp(HumanBone b) { return b == HumanBone::Hips || b == HumanBone::Spine || b == HumanBone::Head; }
  /// All eleven parts are set.
  bool complete() const {
    for (const auto& p : parts)
      if (!p.transform) return false;
    return true;
  }
};

/// Holds the rig on the character's root so the poses and the ragdoll find the model's parts.
class vHumanoid : public vMonoBehaviour {
 public:
  HumanoidRig rig;
};

}  // namespace packages
