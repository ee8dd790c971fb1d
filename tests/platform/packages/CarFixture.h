#pragma once
// Cars on a flat Bullet ground at the game's physics step: a ground box, a saloon-sized car
// built through the controller's settings, and frame helpers of one fixed step each.
#include <string>

#include "platform/engine/Math.h"
#include "platform/packages/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages::test {

using engine::Vector3;

/// A 1300 kg rear-driven saloon, 4.2 m long, with its origin on the ground under its middle.
inline CarSettings SaloonSettings() {
  CarSettings s;
  for (float z : {1.35f, -1.35f})
    for (float x : {-0.8f, 0.8f}) s.AddWheel({x, 0.5f, z}, z > 0);
  return s;
}

class CarTest : public engine::test::EngineTest {
 protected:
  static constexpr float kStep = 0.0334f;
  CarTest() {
    engine.time().fixedDeltaTime = kStep;
    engine.system<engine::PhysicsWorld>();
  }
  void Steps(int n) { Frames(n, kStep); }
  float Seconds(int steps) const { return steps * kStep; }

  engine::SceneObject& Box(const std::string& name, Vector3 position, Vector3 size) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(position);
    o.AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }
  /// A 1 km square of flat ground whose top is at y = 0.
  engine::SceneObject& Ground() { return Box("ground", {0, -1, 0}, {1000, 2, 1000}); }

  /// A car whose body is one box (the saloon's unless given).
  CarController& Car(const std::string& name, Vector3 position, const CarSettings& s = SaloonSettings(),
                     engine::Quaternion rotation = engine::Quaternion::identity(), Vector3 bodyCentre = {0, 0.7f, 0},
                     Vector3 bodySize = {1.8f, 0.6f, 4.2f}) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    auto* body = o.AddComponent<engine::BoxCollider>();
    body->setCenter(bodyCentre);
    body->setSize(bodySize);
    auto* car = o.AddComponent<CarController>();
    car->Configure(s);
    return *car;
  }
  /// Steps until `done` holds or `maxSeconds` pass; the steps taken, or -1.
  template <class F>
  int StepUntil(F done, float maxSeconds) {
    int limit = static_cast<int>(maxSeconds / kStep);
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }
};

}  // namespace packages::test
