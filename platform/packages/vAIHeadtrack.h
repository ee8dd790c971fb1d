#pragma once
// Turns an AI's head (and a share of its chest) towards the chest of what it looks at, within
// angle limits, after the frame's pose; it leaves the figure alone while the ragdoll moves it.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/packages/HeadLook.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vHumanoid;
class vRagdoll;

class vAIHeadtrack : public vMonoBehaviour {
 public:
  /// What the head follows (the AI controller sets its target); empty looks ahead.
  engine::Ref<engine::Transform> lookTarget;
  /// Height above the target's origin the head looks at.
  float targetHeight = 1.4f;
  /// Share of the turn the chest takes.
  float bodyWeight = 0.3f;
  /// Degrees the look may turn from the facing: horizontal and vertical.
  float maxAngleX = 70.f;
  float maxAngleY = 40.f;
  /// Degrees per second the look follows a new direction.
  float turnSpeed = 240.f;

  /// Horizontal and vertical look angles of the last frame.
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

  void OnStarted() override;
  void OnLateFrame() override;

 private:
  engine::Ref<vHumanoid> humanoid_;
  engine::Ref<vRagdoll> ragdoll_;
  HeadLook look_;
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace packages
