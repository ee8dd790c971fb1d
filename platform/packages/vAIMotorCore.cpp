#include "platform/packages/vAIMotorCore.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

using engine::Vector3;

namespace {
Vector3 Flat(Vector3 v) { return Vector3{v.x, 0, v.z}.normalized(); }

/// The input magnitude at which the core's mapping moves at `speed` with `set` (walk at 0.5,
/// running at 1, in between linearly); above the running speed the core sprints.
float MagnitudeForSpeed(const vMovementSpeed& set, float speed, bool crouching) {
  if (crouching) return set.crouchSpeed > 0 ? std::clamp(speed / set.crouchSpeed, 0.f, 1.f) : 0.f;
  if (speed <= set.walkSpeed) return set.walkSpeed > 0 ? 0.5f * speed / set.walkSpeed : 0.f;
  if (speed <= set.runningSpeed)
    return set.runningSpeed > set.walkSpeed ? 0.5f + 0.5f * (speed - set.walkSpeed) / (set.runningSpeed - set.walkSpeed)
                                            : 1.f;
  return 1.5f;
}
}  // namespace

void vAIMotorCore::SetMoveInput(Vector3 direction, float magnitude) {
  direction_ = Flat(direction);
  magnitude_ = direction_.sqrMagnitude() > 0 ? std::max(0.f, magnitude) : 0.f;
}

float vAIMotorCore::moveMagnitude() const { return isStrafing ? std::fabs(strafeMagnitude) : magnitude_; }

float vAIMotorCore::LocomotionSpeed() const {
  const vMovementSpeed& set = isStrafing ? strafeSpeed : freeSpeed;
  if (isCrouching) return set.crouchSpeed;
  const float m = moveMagnitude();
  if (m <= 0.5f) return set.walkSpeed;
  if (m <= 1.f) return set.runningSpeed;
  return set.sprintSpeed;
}

void vAIMotorCore::ControlSpeed(float velocity) {
  controlled_ = MagnitudeForSpeed(isStrafing ? strafeSpeed : freeSpeed, velocity, isCrouching);
}

void vAIMotorCore::InitAIMotor(engine::SceneObject& self) {
  InitMotor(self);
  if (engine::Animator* a = animator.get()) a->onAnimatorMove = [this](engine::Animator&) { UpdateRootMotion(); };
}

void vAIMotorCore::ReleaseAIMotor() {
  if (engine::Animator* a = animator.get()) a->onAnimatorMove = nullptr;
}

bool vAIMotorCore::rootMotionApplies() const { return animator && rigidbody && isGrounded && !motorRagdolled(); }

void vAIMotorCore::UpdateRootMotion() {
  if (!rootMotionApplies()) return;
  engine::Animator& a = *animator;
  engine::Rigidbody& rb = *rigidbody;
  if (customAction) {
    const float dt = engine::Time::deltaTime();
    if (dt > 0) {
      const Vector3 d = a.deltaPosition() / dt;
      rb.setVelocity({d.x, rb.velocity().y, d.z});
    }
    rb.setRotation(a.deltaRotation() * rb.rotation());
    return;
  }
  ControlSpeed(LocomotionSpeed());
}

void vAIMotorCore::UpdateAI() {
  // The magnitude the input asks for, or the one the speed control chose for it.
  float m = magnitude_;
  if (m > 0 && controlled_ >= 0) m = controlled_;
  if (isStrafing && magnitude_ > 0) strafeMagnitude = magnitude_;
  const Vector3 facing = Flat(strafeFacing);
  if (isStrafing && facing.sqrMagnitude() > 0) {
    // The axes relative to the facing, so the animator sees a strafe.
    const Vector3 right{facing.z, 0, -facing.x};
    SetInput({Vector3::Dot(direction_, right) * std::min(m, 1.f), Vector3::Dot(direction_, facing) * std::min(m, 1.f)},
             nullptr);
  } else {
    SetInput({direction_.x * std::min(m, 1.f), direction_.z * std::min(m, 1.f)}, nullptr);
  }
  moveDirection = direction_;
  Sprint(m > 1.f);

  // The core turns a strafing character towards its camera's facing; an AI faces its own point.
  const bool lockedTurn = lockRotation;
  lockRotation = lockedTurn || isStrafing;
  UpdateMotor(engine::Time::fixedDeltaTime());
  lockRotation = lockedTurn;
  if (isStrafing && !lockedTurn && !customAction && !isRolling && !isSliding && !motorRagdolled() &&
      facing.sqrMagnitude() > 0)
    RotateToDirection(facing, false);
}

}  // namespace packages
