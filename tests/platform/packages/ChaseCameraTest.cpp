/*
 * Checks where a chase camera settles behind a box-shaped car: on the straight, through turns, at
 * speed, beside buildings, when another driver shares its object and when it has no target. The
 * fixture builds the ground, the car and the camera. The tests then move the car by writing its
 * transform, run frames so that the camera can react, and compare the camera's position with the
 * car's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Layers.h"
#include "platform/packages/CarController.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/engine/EngineFixture.h"

namespace packages {
namespace {

using engine::Vector3;

// Adds nothing of its own: being another CameraDriver on the same object is all the takeover test
// needs.
class OtherDriver : public CameraDriver {};

class ChaseCameraTest : public engine::test::EngineTest {
 protected:
  ChaseCameraTest() {
    // Equals the frame length used by Frames below, so physics and camera advance at the same
    // rate.
    engine.time().fixedDeltaTime = 0.0334f;
    engine.system<engine::PhysicsWorld>();
    Box("ground", {0, -1, 0}, {200, 2, 200}, engine::Layers::Default);
    car = &Box("car", {0, 0.7f, 0}, {1.8f, 1.2f, 4.2f}, engine::Layers::Vehicle);
    camera = scene().CreateObject("PackageCamera").AddComponent<ChaseCamera>();
    camera->target = &car->transform();
  }
  engine::SceneObject& Box(const char* name, Vector3 at, Vector3 size, int layer) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }
  void Frames(int n) { EngineTest::Frames(n, 0.0334); }
  Vector3 at() const { return camera->transform().position(); }
  engine::SceneObject* car;
  ChaseCamera* camera;
};

TEST_F(ChaseCameraTest, FollowsBehindTheCarAndTurnsWithIt) {
  Frames(1);
  EXPECT_NEAR(at().z, car->transform().position().z - camera->distance, 0.01f);
  EXPECT_NEAR(at().y, car->transform().position().y + camera->height, 0.01f);
  EXPECT_GT(Vector3::Dot(camera->transform().forward(), Vector3::forward()), 0.9f) << "looks at the car";
  car->transform().setEulerAngles({0, 90, 0});
  car->transform().setPosition({30, 0.7f, 0});
  Frames(1);
  // The car now faces +x, so the place behind it is at x = 30 - distance. One frame must leave the
  // camera over a metre away from it; 90 frames are about 3 s, enough to settle.
  EXPECT_GT(Vector3::Distance(at(), {30 - camera->distance, 2.9f, 0}), 1.f) << "smooth, not a jump";
  Frames(90);
  EXPECT_NEAR(Vector3::Distance(at(), {30 - camera->distance, 2.9f, 0}), 0, 0.05f);
}

TEST_F(ChaseCameraTest, KeepsItsPlaceBehindAFastVehicle) {
  Frames(1);
  // 40 m/s straight ahead: a camera easing towards its place would trail metres behind it.
  for (int i = 1; i <= 90; ++i) {
    // Each frame moves the car 40 * 0.0334 = 1.336 m, about 120 m in all, so a lag of even one
    // frame would break the 5 cm tolerance.
    car->transform().setPosition({0, 0.7f, 40 * 0.0334f * static_cast<float>(i)});
    Frames(1);
  }
  EXPECT_NEAR(car->transform().position().z - at().z, camera->distance, 0.05f);
  EXPECT_NEAR(at().y - car->transform().position().y, camera->height, 0.05f);
}

TEST_F(ChaseCameraTest, StaysOutOfABuildingPlacedBehindTheCar) {
  // The building's front wall is 3 m behind the car's centre; the camera would be 6.5 m back.
  Box("building", {0, 5, -8}, {10, 10, 10}, engine::Layers::Building);
  Frames(30);
  EXPECT_GT(at().z, -3.f) << "in front of the wall";
  engine::RaycastHit hits[4];
  const int inside = engine::Physics::OverlapSphere(at(), 0.05f, hits, 1u << engine::Layers::Building);
  EXPECT_EQ(inside, 0);
  EXPECT_LT(at().z, 0.f) << "still behind the car";
  // Driving away from the building lets it fall back to its full distance.
  car->transform().setPosition({0, 0.7f, 20});
  Frames(120);
  EXPECT_NEAR(at().z, 20 - camera->distance, 0.05f);
}

TEST_F(ChaseCameraTest, NeverEntersABuildingWhileItSwingsRoundATurningCar) {
  // The car turns about on the spot beside a block: the camera, swinging round behind it,
  // would pass through the block.
  Box("block", {-6.5f, 10, 0}, {5, 20, 4}, engine::Layers::Building);
  Frames(10);
  engine::RaycastHit hits[4];
  int pulledIn = 0;
  for (int i = 1; i <= 60; ++i) {
    // Three degrees a frame, reaching 180 at frame 60. Near frame 30 the car faces +x, and the
    // camera's place 6.5 m behind it is x = -6.5, the middle of the block's span from -9 to -4.
    car->transform().setEulerAngles({0, std::min(3.f * static_cast<float>(i), 180.f), 0});
    Frames(1);
    ASSERT_EQ(engine::Physics::OverlapSphere(at(), 0.05f, hits, 1u << engine::Layers::Building), 0)
        << "inside the block at frame " << i;
    // Counts frames with the camera well inside its usual distance; with none, the overlap checks
    // would prove nothing about avoidance.
    if (Vector3::Distance(at(), car->transform().position()) < camera->distance - 1) ++pulledIn;
  }
  EXPECT_GT(pulledIn, 0) << "the block was in the way";
  Frames(60);
  EXPECT_NEAR(at().z, camera->distance, 0.05f) << "and it comes round behind the car";
}

TEST_F(ChaseCameraTest, AnotherCameraDriverOnTheObjectTakesOver) {
  Frames(1);
  auto* other = camera->object().AddComponent<OtherDriver>();
  camera->transform().setPosition({50, 50, 50});
  Frames(10);
  EXPECT_EQ(at(), (Vector3{50, 50, 50}));
  other->setEnabled(false);
  // A single frame must bring it back from (50, 50, 50), so the return is a snap and not the
  // smooth approach used while following.
  Frames(1);
  EXPECT_NEAR(at().z, -camera->distance, 0.01f) << "back on its own follow, snapped behind the car";
}

TEST_F(ChaseCameraTest, WithoutATargetItFollowsTheActivePlayerVehicle) {
  camera->target.reset();
  Frames(1);
  const Vector3 idle = at();
  engine::SceneObject& other = Box("player car", {50, 0.7f, 50}, {1.8f, 1.2f, 4.2f}, engine::Layers::Vehicle);
  auto* car = other.AddComponent<CarController>();
  // With the target cleared, this registration is what leads the camera to the new car.
  VehicleSceneManager::Instance().RegisterPlayerVehicle(car);
  Frames(60);
  EXPECT_NE(at(), idle);
  EXPECT_NEAR(at().x, 50, 0.05f);
  EXPECT_NEAR(at().z, 50 - camera->distance, 0.05f);
}

}  // namespace
}  // namespace packages
