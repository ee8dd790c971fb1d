#pragma once
// On the player: the on-foot camera stands further back while the player runs forward. Only the
// free ("Default") framing changes; aiming and crouching keep their own distances, and the wheel
// zoom stays on top of whichever framing is in force.
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/packages/vThirdPersonCamera.h"

namespace world {

class ChangeCameraAngle : public engine::Component {
 public:
  /// The live one (the first created while none is live), or nullptr.
  static ChangeCameraAngle* instance();

  /// The scene's third-person camera; the known one when unset at start.
  engine::Ref<packages::vThirdPersonCamera> cameraScr;
  /// The player's animator, whose "InputVertical" tells a run; the one on this object when unset.
  engine::Ref<engine::Animator> animator;

  /// Forward input above which the player runs, and the free framing's distances (metres).
  static constexpr float kRunInput = 0.7f, kRunDistance = 4.f, kWalkDistance = 2.4f;
  /// The state whose distance follows the run.
  static constexpr const char* kFreeState = "Default";

  /// Sets the free framing's distance to the run distance.
  void WalkDistance();

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void SetDistance(float metres);
};

}  // namespace world
