/*
 * Checks quaternion math and the transform hierarchy against poses worked out by hand or rebuilt
 * from scratch. The math tests need no engine; the hierarchy tests run on a fixture that gives
 * them a fresh engine and its active scene. Rotations are compared by the angle between them or by
 * the vector they turn, since different quaternion parts or Euler angles can mean the same
 * rotation. The last test replays a growing list of edits on a second hierarchy and compares the
 * two.
 */
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerRoundTripsAndYawTurnsRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});  // positive pitch looks down
  struct Case {
    Vector3 euler;
  } cases[] = {{{10, 20, 30}}, {{0, 270, 0}}, {{350, 5, 0}}, {{45, 135, 300}}};
  for (const Case& c : cases) {
    Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
    // Two Euler triples can name one rotation, such as yaw 270 and yaw -90, so the triple that
    // comes back is rebuilt and judged by angle, not compared number by number.
    float angle = Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(c.euler));
    EXPECT_LT(angle, 0.05f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(Math, QuaternionAngleHoldsFromAFloatStepToAHalfTurn) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  // A float step up or down in each part.
  for (int part = 0; part < 4; ++part)
    for (float towards : {-2.f, 2.f}) {
      Quaternion step = a;
      float* p[] = {&step.x, &step.y, &step.z, &step.w};
      *p[part] = std::nextafter(*p[part], towards);
      EXPECT_LT(Quaternion::Angle(a, step), 1e-5f) << "a float step apart in part " << part << " towards " << towards;
    }
  EXPECT_LT(Quaternion::Angle(a, a), 1e-5f);
  EXPECT_LT(Quaternion::Angle(a, Quaternion{-a.x, -a.y, -a.z, -a.w}), 1e-5f) << "q and -q are one rotation";
  // (degrees between them, tolerance in degrees)
  struct Case {
    float degrees, tolerance;
  } cases[] = {{0.001f, 1e-5f}, {0.05f, 1e-5f}, {1, 1e-4f}, {90, 1e-3f}, {179.5f, 1e-2f}, {180, 1e-2f}};
  for (const Case& c : cases) {
    // The axis is tilted and made unit length, and the turn is applied on top of a, so the angle
    // from a to the result is the turn itself: 90 in, 90 out.
    const Quaternion turned = a * Quaternion::AngleAxis(c.degrees, Vector3{1, 2, -1}.normalized());
    EXPECT_NEAR(Quaternion::Angle(a, turned), c.degrees, c.tolerance) << c.degrees;
    EXPECT_NEAR(Quaternion::Angle(turned, a), c.degrees, c.tolerance) << c.degrees;
  }
  // The dot product is the cosine of half the angle between them.
  for (float degrees : {0.f, 120.f, 180.f, 300.f})
    EXPECT_NEAR(Quaternion::Dot(a, a * Quaternion::AngleAxis(degrees, Vector3{1, 2, -1}.normalized())),
                std::cos(degrees * Mathf::Deg2Rad / 2), 1e-6f)
        << degrees;
}

TEST(Math, NlerpTakesTheShorterArcAndClampsItsWeight) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
  const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Nlerp(a, b, 2.f), b), 0.f, 0.1f);
  // b and minusB are one rotation, but the dot product of a and minusB is about -0.707. Unless the
  // sign is flipped, the halfway point lies 135 degrees from a instead of 45.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Nlerp(a, minusB, 0.5f), a), 45.f, 0.5f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Nlerp(a, b, -1.f), a), 0.f, 0.1f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Nlerp(a, b, 0.5f), a), 45.f, 0.5f);
}

TEST(Math, LookRotationFacesTarget) {
  for (Vector3 dir : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{0, 1, 0}}) {
    // The expected side is normalized because {1, 1, 1} is not of unit length. {0, 1, 0} covers
    // looking straight up, parallel to Vector3::up().
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir.normalized());
  }
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  // Bound from engine, so it must stay declared after it: members are initialised in declaration
  // order.
  Scene& scene = engine.scenes().activeScene();
};

TEST_F(TransformTest, ReparentKeepsOrResetsWorldPose) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(Quaternion::Euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = scene.CreateObject("child");
  child.transform().setPosition({10, 0, 5});

  // Worked through: the world offset (0, 0, 5) becomes local (-2.5, 0, 0) once the parent's yaw
  // and its scale of 2 are undone, and the local scale becomes 0.5, so the world pose stays put.
  ASSERT_TRUE(child.transform().SetParent(&parent.transform(), true));
  ExpectNear(child.transform().position(), {10, 0, 5});
  ExpectNear(child.transform().lossyScale(), {1, 1, 1});
  EXPECT_LT(Quaternion::Angle(child.transform().rotation(), Quaternion::identity()), 0.01f);

  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {10, 0, 5});

  // With no parent, local and world position agree. Joining with false keeps local (0, 0, 1), so
  // the parent's pose now moves the child: 10 + 2 * 1 along x.
  child.transform().setLocalPosition({0, 0, 1});
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {0, 0, 1});
  ExpectNear(child.transform().position(), {12, 0, 0});  // scaled 2, rotated to +x
}

TEST_F(TransformTest, RefusesCyclesAndFindsByPath) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b", &a.transform());
  SceneObject& c = scene.CreateObject("c", &b.transform());
  // c is a grandchild of a, so this would close a loop. The refused call must leave the tree
  // alone, which the lookups and the single root below confirm.
  EXPECT_FALSE(a.transform().SetParent(&c.transform()));
  EXPECT_EQ(a.transform().Find("c"), &c.transform());
  EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
  EXPECT_EQ(a.transform().Find("x/c"), nullptr);
  EXPECT_EQ(engine.Find("a/b/c"), &c);
  EXPECT_EQ(scene.roots().size(), 1u);
}


// World poses are cached: a hierarchy read after every change must agree with one built with
// the same changes and read only at the end.
TEST_F(TransformTest, CachedWorldPosesFollowEveryChangeOfTheParentChain) {
  struct Chain {
    Transform* links[4];
    Transform* other;
  };
  // Adds a new chain to the same scene on every call. The names repeat, so the links are kept by
  // pointer.
  auto build = [&] {
    Chain c{};
    Transform* parent = nullptr;
    for (int i = 0; i < 4; ++i) {
      c.links[i] = &scene.CreateObject("link", parent).transform();
      c.links[i]->setLocalPosition({1, 0.5f * static_cast<float>(i), 0});
      c.links[i]->setLocalRotation(Quaternion::Euler(0, 20, 10));
      parent = c.links[i];
    }
    c.other = &scene.CreateObject("other").transform();
    c.other->setPosition({-5, 2, 3});
    c.other->setLocalScale({2, 1, 0.5f});
    return c;
  };
  using Step = void (*)(Chain&);
  // The order matters: counting from 0, step 6 turns other while links[2] hangs from it, and step
  // 7 takes links[2] back under links[0].
  const Step steps[] = {
      [](Chain& c) { c.links[0]->setLocalPosition({3, 0, 1}); },
      [](Chain& c) { c.links[1]->setLocalRotation(Quaternion::Euler(0, 90, 0)); },
      [](Chain& c) { c.links[1]->setLocalScale({2, 2, 2}); },
      [](Chain& c) { c.links[2]->setPosition({0, 4, 0}); },
      [](Chain& c) { c.links[0]->Rotate({0, 45, 0}); },
      [](Chain& c) { c.links[2]->SetParent(c.other, true); },
      [](Chain& c) { c.other->setRotation(Quaternion::Euler(30, 0, 0)); },
      [](Chain& c) { c.links[2]->SetParent(c.links[0], false); },
      [](Chain& c) { c.links[1]->SetParent(nullptr, true); },
      [](Chain& c) { c.links[1]->LookAt({10, 0, 10}); },
  };
  // Its poses are read after each step, so a cache that misses the next change gives a stale pose
  // here.
  Chain read = build();
  for (size_t k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(::testing::Message() << "after step " << k);
    steps[k](read);
    Chain fresh = build();
    // For k = 2 the new chain gets steps 0, 1 and 2 in one go before the test reads it.
    for (size_t j = 0; j <= k; ++j) steps[j](fresh);
    for (int i = 0; i < 4; ++i) {
      ExpectNear(read.links[i]->position(), fresh.links[i]->position());
      ExpectNear(read.links[i]->lossyScale(), fresh.links[i]->lossyScale());
      EXPECT_LT(Quaternion::Angle(read.links[i]->rotation(), fresh.links[i]->rotation()), 0.01f);
      ExpectNear(read.links[i]->TransformPoint({1, 2, 3}), fresh.links[i]->TransformPoint({1, 2, 3}));
    }
  }
}

}  // namespace
}  // namespace engine
