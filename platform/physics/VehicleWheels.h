#pragma once
// Raycast wheels under the rigid body on the same object: each wheel casts down from its
// mount, a spring and damper hold the body up, and the tyre pushes at the contact with a
// grip that falls from its peak to its sliding value as the contact slips. The wheels act at
// the start of the world step, before Bullet integrates the bodies, from the torques and
// steering angles game code set in the physics-step hooks. A body the wheels stand on is
// pushed back with the same impulses. The wheels of a sleeping body do nothing and keep their
// last state until it wakes.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace engine {

class Rigidbody;
struct WheelAction;

/// How one wheel is mounted and how its tyre grips.
struct WheelSettings {
  /// Top of the suspension (the wheel centre at full compression) in the body object's frame.
  Vector3 position;
  float radius = 0.35f;
  /// Metres the wheel centre can drop below its mount.
  float suspensionTravel = 0.25f;
  /// Newtons per metre of compression.
  float springStiffness = 30000.f;
  /// Newton-seconds per metre of compression speed.
  float damping = 3000.f;
  /// Friction coefficient while the contact holds.
  float peakGrip = 1.3f;
  /// Friction coefficient once it slides.
  float slideGrip = 0.9f;
  /// Slip speed (m/s) at which grip starts to fall, and where it has reached slideGrip.
  float slipStart = 1.0f;
  float slipFull = 4.0f;
  /// Lateral grip scale while the wheel is locked (a handbrake on a rear wheel).
  float lockedLateralGrip = 0.35f;
  /// The visible wheel, a child of the body's object placed each step at the suspension's
  /// length, steer and spin; it carries no collider.
  Ref<Transform> visual;
};

/// What a wheel found in the last step.
struct WheelState {
  bool grounded = false;
  /// Compression 0 (hanging) .. 1 (fully compressed).
  float compression = 0;
  Vector3 contactPoint, contactNormal;
  /// Ground speed along and across the tyre, m/s.
  float forwardSpeed = 0, sideSpeed = 0;
  /// Speed at which the contact slips, m/s, and whether its grip has dropped.
  float slipSpeed = 0;
  bool sliding = false;
  /// Spin angle about the axle in degrees.
  float spin = 0;
  /// Load on the tyre, newtons.
  float load = 0;
};

class VehicleWheels final : public Component {
 public:
  static constexpr int MaxWheels = 8;

  VehicleWheels();
  ~VehicleWheels() override;

  /// Adds a wheel; its index, or -1 when MaxWheels are already there or a figure is not
  /// finite, the radius not above 0 or the travel, stiffness or damping negative (logged).
  int AddWheel(const WheelSettings& settings);
  int wheelCount() const { return count_; }
  WheelSettings& settings(int i) { return wheels_[clampIndex(i)].settings; }
  const WheelState& state(int i) const { return wheels_[clampIndex(i)].state; }

  /// Steering angle in degrees (positive turns right).
  void setSteerAngle(int i, float degrees);
  float steerAngle(int i) const { return wheels_[clampIndex(i)].steer; }
  /// Drive torque in newton-metres (negative pushes backwards).
  void setDriveTorque(int i, float nm);
  /// Brake torque in newton-metres, >= 0.
  void setBrakeTorque(int i, float nm);
  /// A locked wheel does not roll: it holds the car still or skids.
  void setLocked(int i, bool locked);

  /// Newtons per metre of compression difference between the wheels 2k and 2k+1 (an axle).
  float antiRoll = 8000.f;
  /// 0 applies the tyres' side push at the ground, 1 at the centre of mass' height (no roll).
  float rollInfluence = 0.8f;
  /// Layers the wheels stand on.
  uint32_t groundLayers = Physics::DefaultRaycastLayers;

  /// Wheels touching the ground.
  int groundedCount() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend struct WheelAction;
  struct Wheel {
    WheelSettings settings;
    WheelState state;
    float steer = 0, drive = 0, brake = 0;
    bool locked = false;
    float length = 0;  // suspension length after the last step
  };
  int clampIndex(int i) const { return i < 0 ? 0 : i >= MaxWheels ? MaxWheels - 1 : i; }

  std::array<Wheel, MaxWheels> wheels_{};
  int count_ = 0;
  std::unique_ptr<WheelAction> action_;
};

}  // namespace engine
