/*
 * Hangs capsule rods from joints, fixed to the world or to another rod, and checks that the anchor
 * holds, that the swing keeps to its limits, and that a link lets go and forms again as a body
 * leaves and returns. A rod's origin is at its top, where it is hung, so the drift of that origin
 * measures the anchor's error. Joints form during a step, so one is taken before isFormed is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Joint.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A 1 m rod hanging below `top`, pushed sideways along z.
  SceneObject& Rod(const std::string& name, Vector3 top) {
    SceneObject& o = Object(name, top);
    auto* c = o.AddComponent<CapsuleCollider>();
    c->setRadius(0.1f);
    c->setHeight(1.f);
    c->setCenter({0, -0.5f, 0});
    o.AddComponent<Rigidbody>();
    return o;
  }
  // With no base the rod hangs from the world. A lower limit above the upper one, as in the case
  // from 1 to -1, leaves that axis free.
  Joint& Hinge(SceneObject& o, Vector3 lower, Vector3 upper, Rigidbody* base = nullptr) {
    auto* j = o.AddComponent<Joint>();
    j->connectedBody = base;
    j->angularLowerLimit = lower;
    j->angularUpperLimit = upper;
    return *j;
  }
};

// The upper bounds allow about 2 degrees beyond the joint's limits, and the lower one proves that
// the rod really swung.
struct SwingCase {
  const char* name;
  Vector3 lower, upper;
  float maxAngleAtMost, maxAngleAtLeast;
  float minAboutX = -180, maxAboutX = 180;  // signed degrees about x
};

TEST_F(JointTest, AHangingRodSwingsAboutItsAnchorWithinItsLimits) {
  const SwingCase cases[] = {
      {"hinge limited to 30 degrees about x", {-30, 0, 0}, {30, 0, 0}, 32.f, 25.f},
      {"hinge free about x", {1, 0, 0}, {-1, 0, 0}, 180.f, 60.f},
      {"locked", {0, 0, 0}, {0, 0, 0}, 1.f, 0.f},
      {"hinge turning one way only", {-40, 0, 0}, {0, 0, 0}, 42.f, 30.f, -42.f, 2.f},
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& rod = Rod(c.name, {0, 5, 0});
    Hinge(rod, c.lower, c.upper);
    Steps(1);
    auto* body = rod.GetComponent<Rigidbody>();
    ASSERT_TRUE(rod.GetComponent<Joint>()->isFormed());
    body->setVelocity({0, 0, 5});
    float maxAngle = 0, maxGap = 0, maxOffAxis = 0, minX = 180, maxX = -180;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      Quaternion q = rod.transform().rotation();
      // q and -q are the same turn, but the angle below needs w >= 0: a 30 degree turn stored
      // negated would read as -330.
      if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
      maxAngle = std::max(maxAngle, Quaternion::Angle(Quaternion::identity(), q));
      maxGap = std::max(maxGap, Vector3::Distance(rod.transform().position(), {0, 5, 0}));
      // A turn about x leaves the rod's right axis alone, so any tilt of it is motion about y or
      // z.
      maxOffAxis = std::max(maxOffAxis, Vector3::Angle(q * Vector3::right(), Vector3::right()));
      float aboutX = 2 * std::atan2(q.x, q.w) * Mathf::Rad2Deg;
      minX = std::min(minX, aboutX);
      maxX = std::max(maxX, aboutX);
    }
    EXPECT_LE(maxAngle, c.maxAngleAtMost);
    EXPECT_GE(maxAngle, c.maxAngleAtLeast);
    EXPECT_LT(maxGap, 0.02f) << "the anchor stays where the joint formed";
    EXPECT_LT(maxOffAxis, 1.f) << "y and z stay locked";
    EXPECT_GE(minX, c.minAboutX);
    EXPECT_LE(maxX, c.maxAboutX);
    engine.Destroy(rod);
    Steps(1);
  }
}

TEST_F(JointTest, ALinkLetsGoWhileABodyIsOutOfTheWorldAndHoldsAgainAtItsRestAnchor) {
  SceneObject& upper = Rod("upper", {0, 5, 0});
  upper.GetComponent<Rigidbody>()->setIsKinematic(true);
  SceneObject& lower = Rod("lower", {0, 4, 0});
  Joint& link = Hinge(lower, {-45, 0, 0}, {45, 0, 0}, upper.GetComponent<Rigidbody>());
  Steps(1);
  ASSERT_TRUE(link.isFormed());
  EXPECT_FALSE(link.autoConfigureConnectedAnchor) << "configured where it formed";
  // The lower rod's top is 1 m below the upper rod's origin, which gives -1 in the upper rod's
  // space.
  EXPECT_LT(Vector3::Distance(link.connectedAnchor, {0, -1, 0}), 1e-4f);

  upper.SetActive(false);
  EXPECT_FALSE(link.isFormed());
  Steps(30);  // the lower rod falls freely
  EXPECT_LT(lower.transform().position().y, 3.5f);

  // Back in the world, the link forms at its rest anchor, not where the rods now are.
  lower.transform().setPosition({0, 4.2f, 0});
  lower.GetComponent<Rigidbody>()->setVelocity({});
  upper.SetActive(true);
  Steps(60);
  EXPECT_TRUE(link.isFormed());
  // Hanging at 4 and not at 4.2 shows that the old anchor was used again.
  EXPECT_LT(Vector3::Distance(lower.transform().position(), {0, 4, 0}), 0.03f);

  engine.Destroy(upper);  // the connected body goes: no dangling link, and no join to the world
  Steps(20);
  EXPECT_FALSE(link.connectedBody);
  EXPECT_FALSE(link.isFormed());
  EXPECT_LT(lower.transform().position().y, 3.5f);
}

}  // namespace
}  // namespace engine::test
