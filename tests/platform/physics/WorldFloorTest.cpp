/*
 * Drops bodies off the world and checks that they return to the nearest reset point, at rest and
 * turned as the point is. The fixture puts a floor component and two pads 100 m apart in place;
 * the tests add crates, step the physics until they have fallen and settled, and read where they
 * ended up. PutBack is also called directly, with and without a point to use.
 */
#include <gtest/gtest.h>

#include "platform/physics/ResetPoint.h"
#include "platform/physics/WorldFloor.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Two pads high above nothing, each with a reset point over it; whatever falls off the world
// comes back on the pad nearest to where it fell.
class WorldFloorTest : public PhysicsTest {
 protected:
  WorldFloorTest() {
    world();
    floor = Object("Floor", {}).AddComponent<WorldFloor>();
    for (float side : {-1.f, 1.f}) {
      StaticBox(side < 0 ? "WestPad" : "EastPad", {side * 50, -0.5f, 0}, {6, 1, 6});
      SceneObject& p = Object(side < 0 ? "West" : "East", {side * 50, 1, 0});
      // Yaw 90 turns the east point towards +x and yaw -90 turns the west one towards -x, so the
      // facing shows which point was used.
      p.transform().setRotation(Quaternion::Euler(0, side * 90, 0));
      p.AddComponent<ResetPoint>();
    }
  }
  SceneObject& Crate(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    SceneObject& o = Object(name, at, parent);
    AddBox(o, {1, 1, 1});
    o.AddComponent<Rigidbody>();
    return o;
  }
  WorldFloor* floor = nullptr;
};

TEST_F(WorldFloorTest, AFallenBodyIsPutBackAtRestAtTheNearestPoint) {
  // At x 20 the crate is 30 m from the east point and 70 m from the west one; the cart at -15 is
  // nearer the west.
  SceneObject& crate = Crate("Crate", {20, 0, 8});
  SceneObject& cart = Crate("Cart", {-15, 0, -3});
  SceneObject& load = Crate("Load", {-15, 1.5f, -3}, &cart.transform());
  SceneObject& lift = Crate("Lift", {-60, -40, 0});
  lift.GetComponent<Rigidbody>()->setIsKinematic(true);
  Steps(250);  // 5 s: 2.5 s to fall 30 m, then time to settle on the pads
  const auto expectOn = [](SceneObject& o, Vector3 pad, float height) {
    SCOPED_TRACE(o.name());
    const Vector3 p = o.transform().position();
    EXPECT_NEAR(p.x, pad.x, 0.5f);
    EXPECT_NEAR(p.z, pad.z, 0.5f);
    EXPECT_NEAR(p.y, height, 0.2f);
    EXPECT_LT(o.GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
  };
  expectOn(crate, {50, 0, 0}, 0.5f);
  EXPECT_GT(crate.transform().forward().x, 0.99f) << "faces the way the point faces";
  expectOn(cart, {-50, 0, 0}, 0.5f);
  expectOn(load, {-50, 0, 0}, 1.5f);  // back with the body that carries it
  EXPECT_EQ(lift.transform().position(), (Vector3{-60, -40, 0})) << "a kinematic body is its code's to move";
  EXPECT_TRUE(Log::Contains("Crate fell below the world and is put back at East"));
  EXPECT_TRUE(floor->PutBack(*lift.GetComponent<Rigidbody>())) << "code may put a body back itself";
  EXPECT_NEAR(lift.transform().position().x, -50, 1e-3f);
}

TEST_F(WorldFloorTest, WithoutAResetPointAFallenBodyFallsOn) {
  for (ResetPoint* p : engine.FindObjectsOfType<ResetPoint>()) engine.DestroyImmediate(p->object());
  SceneObject& crate = Crate("Crate", {20, 0, 0});
  floor->height = -5;
  // 100 steps are 2 s, a free fall of nearly 20 m, well past the floor height of -5.
  Steps(100);
  EXPECT_LT(crate.transform().position().y, -15.f);
  EXPECT_FALSE(floor->PutBack(*crate.GetComponent<Rigidbody>()));
}

}  // namespace
}  // namespace engine::test
