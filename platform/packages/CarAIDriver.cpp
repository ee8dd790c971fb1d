/*
 * Turns a target's position into pedal and steering inputs on the CarController of the same
 * object, once a physics step. A step either holds the car without a target, continues a timed
 * reversal, or chases and checks for being stuck. The timers carry that state between steps, and
 * disabling clears them with the inputs.
 */
#include "platform/packages/CarAIDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarController.h"
#include "platform/physics/Collision.h"

namespace packages {

void CarAIDriver::OnCreated() { car_ = GetComponent<CarController>(); }

void CarAIDriver::OnDisabled() {
  if (CarController* car = car_.get()) car->throttleInput = car->brakeInput = car->steerInput = 0;
  stuckFor_ = reverseLeft_ = 0;
}

void CarAIDriver::OnPhysicsStep() {
  CarController* car = car_.get();
  // Looks again, so a controller added after this component is still found.
  if (!car) car_ = car = GetComponent<CarController>();
  if (!car) return;
  float dt = engine::Time::fixedDeltaTime();
  engine::Transform* goal = target.get();
  car->handbrakeInput = 0;
  if (!goal) {
    car->throttleInput = car->steerInput = 0;
    car->brakeInput = car->handbrakeInput = 1;  // held, not backing away
    return;
  }
  if (reverseLeft_ > 0) {
    reverseLeft_ -= dt;
    car->throttleInput = 0;
    // The brake pedal is what backs the car: CarController turns it into reverse once the car is
    // at rest with its engine running.
    car->brakeInput = 1;
    car->steerInput = reverseSteer_;
    return;
  }

  // Aim where the target will be when the car gets there.
  engine::Vector3 aim = goal->position();
  if (auto* body = goal->object().GetComponentInParent<engine::Rigidbody>()) {
    float distance = (aim - transform().position()).magnitude();
    // Metres per second, with a floor of 5 so a standing car does not divide by zero. At 72 km/h
    // and 20 m away the lead is 1 second.
    float closing = std::max(car->speed() * engine::Mathf::Kmh2Ms, 5.f);
    aim = aim + body->velocity() * std::min(distance / closing, maxLead);
  }
  engine::Vector3 local = transform().InverseTransformPoint(aim);
  float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
  // With fullSteerAngle at 30, a target 15 degrees off the nose gives half steering.
  float steer = std::clamp(angle / std::max(fullSteerAngle, 1.f), -1.f, 1.f);
  car->steerInput = steer;
  car->throttleInput = 1;
  car->brakeInput = 0;

  stuckFor_ = car->speed() < stuckSpeed ? stuckFor_ + dt : 0.f;
  if (stuckFor_ >= stuckTime) {
    stuckFor_ = 0;
    reverseLeft_ = reverseTime;
    reverseSteer_ = steer >= 0 ? -1.f : 1.f;
  }
}

void CarAIDriver::OnCollisionEnter(const engine::Collision& c) {
  engine::Transform* goal = target.get();
  if (!goal || !c.collider) return;
  // Climbs from the collider struck, so hitting a child part of the target counts too.
  for (const engine::Transform* t = &c.collider->transform(); t; t = t->parent())
    if (t == goal) {
      ++rams_;
      return;
    }
}

}  // namespace packages
