#pragma once
// The AI's motor, compiled once: the character motor's capsule on Bullet (ground probe, speed
// sets, crouch, wall sliding, locks) driven by a world-space move input instead of the axes, facing
// a point of its own while strafing, and a root-motion step after the animators that picks the
// speed of the set for the input's magnitude and applies it through the base speed control.
#include "platform/engine/Math.h"
#include "platform/packages/vMotorCore.h"

namespace packages {

class vAIMotorCore : public vMotorCore {
 public:
  /// Magnitude of the strafing move (0.5 walks, 1 runs, above 1 sprints).
  float strafeMagnitude = 0.f;
  /// World direction a strafing AI faces (flat).
  engine::Vector3 strafeFacing{0, 0, 1};

  /// Moves along the flat world `direction` at `magnitude` (0.5 walks, 1 runs, above 1 sprints).
  void SetMoveInput(engine::Vector3 direction, float magnitude);
  /// No move input.
  void Stop() { SetMoveInput({}, 0.f); }
  /// The move input's magnitude (its length, or the strafe magnitude while strafing).
  float moveMagnitude() const;
  /// The speed (m/s) of the current set for the move magnitude: walk up to 0.5, running up to 1,
  /// sprint above; the crouch speed while crouching.
  float LocomotionSpeed() const;

  /// Base speed control: the motor moves at `velocity` m/s from the next step.
  virtual void ControlSpeed(float velocity);
  /// The root-motion step, after the animators: the speed for the magnitude through ControlSpeed,
  /// and the animation's root motion during a custom action.
  virtual void UpdateRootMotion();
  /// The AI update at the fixed step; controllers decide first, then call down to the motor.
  virtual void UpdateAI();

 protected:
  /// Finds the motor's parts and takes the animator's root motion for UpdateRootMotion.
  void InitAIMotor(engine::SceneObject& self);
  /// Hands the animator's root motion back.
  void ReleaseAIMotor();
  /// Whether the root-motion step applies now: an animator, grounded and not ragdolled.
  bool rootMotionApplies() const;

 private:
  engine::Vector3 direction_;
  float magnitude_ = 0.f;
  // The magnitude the core's speed mapping turns into the controlled speed; below 0 follows the input.
  float controlled_ = -1.f;
};

}  // namespace packages
