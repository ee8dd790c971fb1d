#pragma once
// Poses the humanoid model's parts from the animator's states each frame, so the figure shows
// what the character does: idle, walk and run cycles that follow the input's magnitude, the
// crouch, the jump and fall, rolling, climbing, aiming, hit reactions and death, and sitting in a
// vehicle (stepping in and out by the states tagged in vAnimatorTags). It leaves the parts alone
// while the ragdoll moves them.
#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/packages/vMonoBehaviour.h"

namespace engine {
class Animator;
}

namespace packages {

class vRagdoll;

/// What the pose is made of, read from the animator.
struct vPoseSample {
  enum class Stance { Locomotion, Crouch, Airborne, Roll, Ladder, Action, Death, Seated, VehicleEnter, VehicleExit };
  Stance stance = Stance::Locomotion;
  /// Cycles of the current base state (the stride phase while moving; how far a step in or out has gone).
  float phase = 0;
  /// 0 idle, 0.5 walk, 1 run, 1.5 sprint.
  float magnitude = 0;
  float verticalVelocity = 0;
  bool aiming = false;
  /// 1 at the hit, fading to 0.
  float hit = 0;
};

/// Local rotations (and the hips' height offset) for a sample; the rest pose is identity.
struct vPose {
  std::array<engine::Quaternion, kHumanBoneCount> rotation{};
  float hipsDrop = 0;
};
vPose ComputePose(const vPoseSample& sample);

class vProceduralPose : public vMonoBehaviour {
 public:
  /// The sample of the last frame.
  const vPoseSample& sample() const { return sample_; }

  void OnStarted() override;
  void OnLateFrame() override;

 private:
  engine::Ref<vHumanoid> humanoid_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<vRagdoll> ragdoll_;
  engine::Vector3 hipsRest_;
  vPoseSample sample_;
};

}  // namespace packages
