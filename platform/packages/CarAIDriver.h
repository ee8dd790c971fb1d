#pragma once
// Stand-in for the vehicle package's AI driver: steers and throttles the car controller on
// its object towards a target, leading a moving target so that it rams it, and reverses
// out (steering the other way) when it has been stuck for `stuckTime` seconds. Without a
// target it holds the car on its brakes.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace packages {

class CarController;

class CarAIDriver final : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  /// Seconds under `stuckSpeed` km/h with the throttle down before it backs out.
  float stuckTime = 2.f;
  float stuckSpeed = 3.f;
  /// Seconds it reverses once stuck.
  float reverseTime = 1.5f;
  /// Degrees off the nose at which the steering is full.
  float fullSteerAngle = 30.f;
  /// Longest look-ahead on a moving target, seconds.
  float maxLead = 1.5f;

  bool reversing() const { return reverseLeft_ > 0; }
  /// Times it has struck its target.
  int rams() const { return rams_; }

  void OnCreated() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& c) override;

 private:
  engine::Ref<CarController> car_;
  float stuckFor_ = 0;
  float reverseLeft_ = 0;
  float reverseSteer_ = 0;
  int rams_ = 0;
};

}  // namespace packages
