#pragma once
// A body that moves its object (and the colliders on it and its children) by physics.
// Game code may move the transform between steps: the body picks the new pose up before
// the next step. After each step the body's pose is written back to the transform.
//
// A body sleeps only when told to (Sleep). A sleeping body stands still and is left out of
// the step until something wakes it: a force, torque, impulse or velocity given to it, a move
// of its transform or MovePosition, a change of its mass, gravity, constraints or colliders,
// a dynamic body reaching it, a kinematic body touching it, or a static collider it overlaps
// moving or leaving.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class PhysicsWorld;
struct BodyProxy;

/// Axes a body may not move along or turn about (world axes); flags combine with |.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
/// True when every flag of `flags` is set in `c`.
constexpr bool HasConstraints(RigidbodyConstraints c, RigidbodyConstraints flags) { return (c & flags) == flags; }

/// How AddForce and AddTorque read their vector.
enum class ForceMode : int32_t {
  Force = 0,           ///< newtons over the step, divided by mass
  Impulse = 1,         ///< an instant push, divided by mass
  VelocityChange = 2,  ///< an instant change of velocity, mass ignored
  Acceleration = 5,    ///< over the step, mass ignored
};

/// Interpolate draws the body between its last two step poses, for smooth motion on screen.
enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1 };

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms, 1 unless set; kept within [1e-7, 1e9], NaN refused.
  float mass() const { return mass_; }
  void setMass(float kg);
  /// Metres per second of the centre of mass.
  Vector3 velocity() const;
  /// Ignored on a kinematic body; frozen axes stay still.
  void setVelocity(Vector3 v);
  /// Radians per second.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);
  /// A kinematic body follows its transform (or MovePosition) and pushes dynamic bodies;
  /// forces do not move it.
  bool isKinematic() const { return kinematic_; }
  void setIsKinematic(bool on);
  /// Whether the world's gravity pulls the body; true unless set.
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  /// Frozen axes; None unless set.
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);
  /// None unless set; the physics pose (position()) is never interpolated.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  /// Slows the velocity by the factor 1 / (1 + drag * step) each step; 0 unless set, kept >= 0.
  float drag() const { return drag_; }
  void setDrag(float d);
  /// The same for the angular velocity; 0.05 unless set.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);

  /// Pushes the centre of mass; Force and Acceleration act over the next step.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// Turns the body; Force and Acceleration act over the next step.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// A kinematic body moves there over the next step (pushing what is in the way);
  /// a dynamic body is placed there before the next step.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  /// Stops the body until something wakes it; a kinematic body or one out of the world ignores it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  /// The body's pose (its object's origin), as the physics sees it.
  Vector3 position() const;
  /// Teleports the body and its transform at once.
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;
  friend class Joint;
  float mass_ = 1.f;
  Vector3 velocity_, angularVelocity_;  // kept while the body is out of the world
  bool kinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace engine
