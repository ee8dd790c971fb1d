/*
 * Keeps one vehicle manager known per engine, hands a behaviour preset to the cars, and rights
 * cars that lie overturned. Instance makes a manager when Find has none, and when the known one is
 * destroyed another takes its place. The time a car has lain over is held by the caller and passed
 * to WatchOverturned, so one manager can serve many cars.
 */
#include "platform/packages/VehicleSceneManager.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/packages/CarBehavior.h"
#include "platform/packages/CarController.h"

namespace packages {

namespace {

constexpr float kResetSpeed = 5.f;  // km/h under which an overturned car counts as stuck
using Known = engine::SingleInstance<VehicleSceneManager>;

}  // namespace

// Every manager registers itself with its engine when created, so finding one never searches
// the scene (cars and their assistants ask each frame).
VehicleSceneManager* VehicleSceneManager::Find() { return Known::Get(); }

VehicleSceneManager& VehicleSceneManager::Instance() {
  if (VehicleSceneManager* m = Find()) return *m;
  engine::SceneObject& o = engine::Engine::Get().scenes().activeScene().CreateObject("VehicleSceneManager");
  return *o.AddComponent<VehicleSceneManager>();
}

void VehicleSceneManager::OnCreated() { Known::SetIfNone(*this); }

void VehicleSceneManager::OnDestroyed() {
  if (Known::Get() != this) return;
  Known::Set(nullptr);
  // Managers whose object is also about to be destroyed are passed over, so the known one does not
  // go stale straight away.
  for (VehicleSceneManager* other : engine::Engine::Get().FindObjectsOfType<VehicleSceneManager>(true))
    if (other != this && !other->object().pendingDestroy()) {
      Known::Set(other);
      return;
    }
}

void VehicleSceneManager::SetBehavior(int index) {
  if (index < 0 || index >= CarBehaviorCount) {
    engine::Log::Warning("Behavior preset " + std::to_string(index) + " does not exist");
    return;
  }
  behavior_ = index;
  for (CarController* car : engine::Engine::Get().FindObjectsOfType<CarController>(true))
    car->ApplyBehavior(CarBehaviorPreset(index));
}

void VehicleSceneManager::Upright(CarController& car) {
  engine::Rigidbody* rb = car.rigidbody();
  if (!rb) return;
  engine::Vector3 forward = car.transform().forward();
  forward.y = 0;
  // A car standing on its nose or tail has almost no forward direction along the ground, so the
  // way its underside faces becomes the heading.
  if (forward.x * forward.x + forward.z * forward.z < 1e-6f) forward = car.transform().up() * -1.f;
  forward.y = 0;
  engine::Quaternion heading = engine::Quaternion::LookRotation(forward, engine::Vector3::up());
  rb->setVelocity({});
  rb->setAngularVelocity({});
  rb->setPosition(rb->position() + engine::Vector3{0, 1, 0});
  rb->setRotation(heading);
}

void VehicleSceneManager::WatchOverturned(CarController& car, float& overturnedFor) const {
  engine::Rigidbody* rb = car.rigidbody();
  // Any failed condition restarts the count, so the car must stay overturned and slow without a
  // break: at 0.02 s a step, 3 s takes about 150 steps in a row.
  if (!autoReset || !rb || rb->isKinematic() || !car.overturned() || car.speed() > kResetSpeed) {
    overturnedFor = 0;
    return;
  }
  overturnedFor += engine::Time::fixedDeltaTime();
  if (overturnedFor < autoResetTime) return;
  // Cleared first, so a car still overturned afterwards waits the full time again.
  overturnedFor = 0;
  Upright(car);
}

}  // namespace packages
