// A ray that starts inside a sphere (or on its surface) hits it at distance 0 with the
// normal facing back and the origin as the point, never at a negative distance and never
// a miss: off the sphere's centre, with a radius other than 1, in every direction.
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ARayFromInsideASphereHitsItAtDistanceZero) {
  const Vector3 centre{1, 2, 3};
  constexpr float kRadius = 2.5f;
  SceneObject& ball = Object("ball", centre);
  auto* sphere = ball.AddComponent<SphereCollider>();
  sphere->setRadius(kRadius);
  Steps(1);
  struct Case {
    const char* what;
    Vector3 offset;  // of the origin from the centre
    Vector3 direction;
  } cases[] = {
      {"at the centre", {0, 0, 0}, {1, 0, 0}},
      {"near the surface, outwards", {2.4f, 0, 0}, {1, 0, 0}},
      {"near the surface, inwards", {2.4f, 0, 0}, {-1, 0, 0}},
      {"near the surface, along it", {0, 2.4f, 0}, {0, 0, 1}},
      {"off every axis, at a slant", {1.2f, -1.1f, 0.9f}, {-1, 2, 0.5f}},
      {"on the surface, inwards", {0, 0, -kRadius}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 from = centre + c.offset;
    const Vector3 dir = c.direction.normalized();
    RaycastHit hits[4];
    ASSERT_EQ(Physics::RaycastAll(from, c.direction, hits, 10), 1);
    EXPECT_EQ(hits[0].collider.get(), sphere);
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_EQ(hits[0].point, from);
    EXPECT_LT(Vector3::Distance(hits[0].normal, -dir), 1e-6f) << "the normal faces back along the ray";
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(from, c.direction, nearest, 10));
    EXPECT_EQ(nearest.distance, 0.f);
  }
}

}  // namespace
}  // namespace engine::test
