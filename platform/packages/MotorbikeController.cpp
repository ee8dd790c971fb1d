#include "platform/packages/MotorbikeController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleAudio.h"

namespace packages {
namespace {

using engine::Vector3;

constexpr float kGravity = 9.81f;
constexpr float kRestSpeed = 1.f;    // km/h under which the brake backs up
constexpr float kUpright = 12.f;     // 1/s: how fast a roll error is taken out
constexpr float kLeanRate = 6.f;     // 1/s: how fast the shown lean follows the turn

using Known = engine::SingleInstance<MotorbikeController>;

}  // namespace

MotorbikeController::MotorbikeController() = default;
MotorbikeController::~MotorbikeController() = default;

MotorbikeController* MotorbikeController::Instance() { return Known::Get(); }

void MotorbikeController::OnCreated() {
  Known::SetIfNone(*this);
  rb_ = GetComponent<engine::Rigidbody>();
  wheels_ = GetComponent<engine::VehicleWheels>();
}

void MotorbikeController::OnStarted() {
  if (!GetComponent<VehicleAudio>()) object().AddComponent<VehicleAudio>();
}

void MotorbikeController::OnDestroyed() {
  Known::Release(*this);
}

void MotorbikeController::Configure(const MotorbikeSettings& s) {
  settings_ = s;
  engine::SceneObject& o = object();
  rb_ = o.GetComponent<engine::Rigidbody>();
  if (!rb_) rb_ = o.AddComponent<engine::Rigidbody>();
  rb_->setMass(s.mass);
  rb_->setAngularDrag(0.5f);
  wheels_ = o.GetComponent<engine::VehicleWheels>();
  if (!wheels_) wheels_ = o.AddComponent<engine::VehicleWheels>();
  engine::VehicleWheels& w = *wheels_;
  const Vector3 mounts[2] = {s.frontWheel, s.rearWheel};
  const engine::Ref<engine::Transform> visuals[2] = {s.frontVisual, s.rearVisual};
  for (int i = 0; i < 2; ++i) {
    engine::WheelSettings ws;
    ws.position = mounts[i];
    ws.radius = s.wheelRadius;
    ws.suspensionTravel = s.suspensionTravel;
    ws.springStiffness = s.springStiffness;
    ws.damping = s.damping;
    ws.visual = visuals[i];
    if (i < w.wheelCount())
      w.settings(i) = ws;
    else
      w.AddWheel(ws);
  }
  // The two wheels are in line: no anti-roll bar, and the tyres' side push acts at the
  // centre of mass' height, so the roll stays with the upright controller.
  w.antiRoll = 0;
  w.rollInfluence = 1;
}

void MotorbikeController::SetKinematic(bool on) {
  if (rb_) rb_->setIsKinematic(on);
}

void MotorbikeController::Mount(engine::Transform& player, engine::Transform* parkedBike) {
  player.SetParent(&transform(), true);
  rider_ = &player;
  if (parkedBike && parkedBike != &transform()) {
    parkedBike->SetParent(&transform(), true);
    parked_ = parkedBike;
  }
  ridden_ = true;
  mountedFrame_ = engine::Time::frameCount();
}

void MotorbikeController::Dismount() {
  for (engine::Ref<engine::Transform>* t : {&rider_, &parked_}) {
    if (*t && (*t)->parent() == &transform()) (*t)->SetParent(nullptr, true);
    t->reset();
  }
  ridden_ = false;
  throttleInput = brakeInput = steerInput = 0;
  handbrakeInput = 1;
}

void MotorbikeController::GetOff() {
  ridden_ = false;
  throttleInput = brakeInput = steerInput = 0;
  handbrakeInput = 1;
  onGetOff.Invoke();
}

void MotorbikeController::OnFrame() {
  // The press that put the player on must not take them off again.
  if (ridden_ && engine::Time::frameCount() != mountedFrame_ && getOffInput.GetButtonDown()) GetOff();
}

void MotorbikeController::SetInput(const DriverInput& in) {
  throttleInput = in.throttle;
  brakeInput = in.brake;
  handbrakeInput = in.handbrake;
  steerInput = in.steer;
}

void MotorbikeController::holdUpright() {
  engine::Rigidbody& rb = *rb_;
  const Vector3 fwd = transform().forward();
  const Vector3 right = transform().right();
  // Roll is how far the bike's right axis tips out of the horizontal; take it out by
  // setting the roll rate, which stays stable at any step.
  const float roll = std::asin(std::clamp(right.y, -1.f, 1.f));
  Vector3 w = rb.angularVelocity();
  const float rollRate = Vector3::Dot(w, fwd);
  w = w + fwd * (-roll * kUpright - rollRate);
  rb.setAngularVelocity(w);
}

void MotorbikeController::OnPhysicsStep() {
  if (!rb_ || !wheels_ || wheels_->wheelCount() < 2) return;
  if (ridden_) SetInput(DriverInput::Player());
  const float throttle = PedalInput(throttleInput), brake = PedalInput(brakeInput);
  const float steer = SteerInput(steerInput);
  const bool handbrake = PedalInput(handbrakeInput) > 0.5f;
  engine::Rigidbody& rb = *rb_;
  const Vector3 velocity = rb.velocity();
  const Vector3 fwd = transform().forward();
  forwardKmh_ = Vector3::Dot(velocity, fwd) * engine::Mathf::Ms2Kmh;
  const float kmh = speed();
  engine::VehicleWheels& w = *wheels_;

  const float lockT = engine::Mathf::Clamp01(kmh / std::max(settings_.steerSpeed, 1.f));
  const float lock = settings_.maxSteerAngle + (settings_.highSpeedSteerAngle - settings_.maxSteerAngle) * lockT;
  w.setSteerAngle(0, steer * lock);
  w.setSteerAngle(1, 0);

  float drive = 0, brakeTorque = 0;
  if (throttle > 0 && forwardKmh_ > -kRestSpeed) {
    drive = forwardKmh_ < settings_.maxSpeed ? throttle * settings_.driveTorque : 0.f;
  } else if (brake > 0 && forwardKmh_ > kRestSpeed) {
    brakeTorque = brake * settings_.brakeTorque;
  } else if (brake > 0) {
    drive = -forwardKmh_ < settings_.reverseSpeed ? -brake * settings_.driveTorque * 0.3f : 0.f;
  } else if (throttle > 0) {
    brakeTorque = throttle * settings_.brakeTorque;  // rolling back under throttle: stop first
  }
  // The handbrake locks the rear wheel and holds the front with its brake, so a parked bike stays.
  if (handbrake) {
    drive = 0;
    brakeTorque = std::max(brakeTorque, settings_.brakeTorque);
  }
  w.setDriveTorque(0, 0);
  w.setDriveTorque(1, drive);
  w.setBrakeTorque(0, brakeTorque);
  w.setBrakeTorque(1, brakeTorque);
  w.setLocked(1, handbrake);

  if (rb.isKinematic()) return;
  holdUpright();
  // The lean that balances this turn: tan(lean) = v * yaw rate / g.
  const float yawRate = Vector3::Dot(rb.angularVelocity(), Vector3::up());
  const float v = Vector3::Dot(velocity, fwd);
  float want = std::atan(v * yawRate / kGravity) * engine::Mathf::Rad2Deg;
  want = std::clamp(want, -settings_.maxLean, settings_.maxLean);
  lean_ += (want - lean_) * engine::Mathf::Clamp01(kLeanRate * engine::Time::deltaTime());
  if (leanPivot) leanPivot->setLocalRotation(engine::Quaternion::Euler(0, 0, -lean_));
}

}  // namespace packages
