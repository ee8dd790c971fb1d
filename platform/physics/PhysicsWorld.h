#pragma once
// The engine's physics world: Bullet bodies and colliders, the layer matrix, ignored
// pairs and the contact reports. Each fixed step (frame step 4, after the physics-step
// hooks) it picks up transforms that game code moved, runs the raycast wheels (their
// suspension and tyre impulses), steps Bullet once, writes the bodies' poses back to
// their transforms and then delivers trigger and collision callbacks. Made once per
// engine with `engine.system<PhysicsWorld>()`.
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public Subsystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The live engine's world, made on first use.
  static PhysicsWorld& Get();

  /// Acceleration of every body that uses gravity; (0, -9.81, 0) unless set.
  Vector3 gravity() const;
  void setGravity(Vector3 g);
  /// Whether queries asked with QueryTriggerInteraction::UseGlobal hit triggers; true unless set.
  bool queriesHitTriggers() const;
  void setQueriesHitTriggers(bool on);
  /// Colliders on layers a and b stop (or resume) touching; out-of-range layers are refused.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// The two colliders stop (or resume) touching; kept until one of them is destroyed.
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  /// Picks up transforms moved since the last step now, so queries see them at once.
  void SyncTransforms();

  void PhysicsStep(float fixedDt) override;
  /// Moves interpolated bodies' transforms between their last two step poses.
  void Animate(float dt) override;
  void ComponentDestroyed(Component& c) override;

  /// The Bullet side; only the physics library's own files see inside it.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
