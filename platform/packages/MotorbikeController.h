#pragma once
// Stand-in for the motorbike controller: one ridden bike in the scene, a rigid body on two
// raycast wheels (front steers, rear drives). The body is held upright by a roll controller,
// so the bike stands parked and never falls while ridden; the lean into a turn is the angle
// the turn's speed and rate call for, shown on the `leanPivot` that carries the model and rider.
//
// Ridden, it reads the player's input ("Vertical", "Horizontal", Space; E gets off) each
// physics step; otherwise the input fields apply as code writes them.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/packages/DriverInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleWheels.h"

namespace packages {

/// What a builder sets before the bike starts (Configure applies it).
struct MotorbikeSettings {
  float mass = 230.f;
  /// Suspension tops of the front and rear wheels in the bike's frame.
  engine::Vector3 frontWheel{0, 0.55f, 0.72f};
  engine::Vector3 rearWheel{0, 0.55f, -0.72f};
  float wheelRadius = 0.33f;
  float suspensionTravel = 0.18f;
  float springStiffness = 14000.f;
  float damping = 1400.f;
  /// Rear-wheel drive torque at full throttle and brake torque per wheel, newton-metres.
  float driveTorque = 420.f;
  float brakeTorque = 600.f;
  /// km/h it cannot pass under power, and the reverse (walking) speed.
  float maxSpeed = 150.f;
  float reverseSpeed = 8.f;
  /// Front wheel lock at rest and at `steerSpeed` km/h, degrees.
  float maxSteerAngle = 32.f;
  float highSpeedSteerAngle = 6.f;
  float steerSpeed = 110.f;
  /// Largest lean shown, degrees.
  float maxLean = 40.f;
  engine::Ref<engine::Transform> frontVisual, rearVisual;
};

class MotorbikeController : public engine::Component {
 public:
  MotorbikeController();
  ~MotorbikeController() override;

  /// The scene's bike: the first one created while none is live.
  static MotorbikeController* Instance();

  /// Applies the settings, adding the rigid body and the wheels when the object lacks them.
  void Configure(const MotorbikeSettings& s);
  const MotorbikeSettings& settings() const { return settings_; }

  float throttleInput = 0;   ///< 0..1
  float brakeInput = 0;      ///< 0..1; at rest it backs the bike up
  float handbrakeInput = 0;  ///< 0..1; above 0.5 the rear wheel locks
  float steerInput = 0;      ///< -1 (left)..1 (right)
  /// Writes the four riding inputs at once (the player's each step while ridden).
  void SetInput(const DriverInput& in);

  /// Key that gets off while ridden.
  engine::GenericInput getOffInput{"E", "", ""};
  /// The child turned by the lean (the model and the rider's seat sit under it).
  engine::Ref<engine::Transform> leanPivot;
  /// Raised by GetOff; the game binds its get-off handler here.
  engine::Event<> onGetOff;

  /// Puts the player on and carries the parked bike along (both become children of the
  /// bike, keeping their world pose); the player's input then rides it.
  void Mount(engine::Transform& player, engine::Transform* parkedBike = nullptr);
  /// Lets the player and the parked bike go again (keeping their world pose) and stops reading input.
  void Dismount();
  bool isRidden() const { return ridden_; }
  engine::Transform* rider() const { return rider_.get(); }
  engine::Transform* parkedBike() const { return parked_.get(); }
  /// The get-off action: stops riding input and calls the game back.
  void GetOff();

  /// A kinematic bike stands where it is put.
  void SetKinematic(bool on);
  engine::Rigidbody* rigidbody() const { return rb_.get(); }
  engine::VehicleWheels* wheels() const { return wheels_.get(); }

  /// km/h (>= 0), and along the bike's forward (negative backwards).
  float speed() const { return forwardKmh_ < 0 ? -forwardKmh_ : forwardKmh_; }
  float forwardSpeed() const { return forwardKmh_; }
  /// Degrees leaned now; positive leans right.
  float lean() const { return lean_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void holdUpright();

  MotorbikeSettings settings_{};
  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<engine::VehicleWheels> wheels_;
  engine::Ref<engine::Transform> rider_, parked_;
  bool ridden_ = false;
  long long mountedFrame_ = -1;
  float forwardKmh_ = 0;
  float lean_ = 0;
};

}  // namespace packages
