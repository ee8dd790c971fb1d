/*
 * Adds up the ground covered in each physics step and plays a scuff whenever it reaches a stride.
 * OnCreated makes the sound source and Follow names the motor to read; until both are set nothing
 * is counted.
 */
#include "platform/packages/FootstepAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/vMotorCore.h"
#include "platform/physics/Rigidbody.h"

namespace packages {

namespace {
constexpr float kStillSpeed = 0.3f;  // m/s under which the feet stand
constexpr float kWalkSpeed = 1.5f, kRunSpeed = 5.f;
}  // namespace

// motor_ is a plain pointer, so owner must be the component that holds the motor: owner_ is tested
// before motor_ is read.
void FootstepAudio::Follow(const vMotorCore& motor, engine::Component& owner) {
  motor_ = &motor;
  owner_ = &owner;
}

void FootstepAudio::OnCreated() {
  engine::AudioSource* s = object().AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  s->spatial = true;
  source_ = s;
}

void FootstepAudio::OnPhysicsStep() {
  engine::AudioSource* s = source_.get();
  if (!s || !owner_ || !motor_) return;
  const vMotorCore& m = *motor_;
  const engine::Rigidbody* rb = m.rigidbody.get();
  // Seated, climbing, rolling or in the air, the feet do not step.
  const bool onFeet = rb && m.isGrounded && !m.isJumping && !m.isRolling && !m.customAction && !m.disableCheckGround;
  const engine::Vector3 v = rb ? rb->velocity() : engine::Vector3{};
  const float speed = onFeet ? std::sqrt(v.x * v.x + v.z * v.z) : 0.f;
  if (speed < kStillSpeed) {
    // The first step from standing comes half a stride in.
    walked_ = walkStride * 0.5f;
    return;
  }
  const float run = std::clamp((speed - kWalkSpeed) / (kRunSpeed - kWalkSpeed), 0.f, 1.f);
  // At 3.25 m/s run is 0.5, which with the default strides gives 0.975 m and a volume of 0.55,
  // halved when crouching.
  const float stride = walkStride + (runStride - walkStride) * run;
  walked_ += speed * engine::Time::fixedDeltaTime();
  if (walked_ < stride) return;
  // Keeps the overshoot so the rhythm holds, and lets at most one step sound per physics step.
  walked_ = std::fmod(walked_, stride);
  static const auto step = engine::AudioClip::Create("footstep", 0.12f, engine::AudioTimbre::Footstep);
  leftFoot_ = !leftFoot_;
  s->setPitch(leftFoot_ ? 0.93f : 1.07f);
  s->PlayOneShot(step, (0.3f + 0.5f * run) * (m.isCrouching ? 0.5f : 1.f));
}

}  // namespace packages
