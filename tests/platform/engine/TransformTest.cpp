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
    float angle = Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(c.euler));
    EXPECT_LT(angle, 0.05f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(Math, LookRotationFacesTarget) {
  for (Vector3 dir : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{0, 1, 0}}) {
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir.normalized());
  }
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes().activeScene();
};

TEST_F(TransformTest, ReparentKeepsOrResetsWorldPose) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(Quaternion::Euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = scene.CreateObject("child");
  child.transform().setPosition({10, 0, 5});

  ASSERT_TRUE(child.transform().SetParent(&parent.transform(), true));
  ExpectNear(child.transform().position(), {10, 0, 5});
  ExpectNear(child.transform().lossyScale(), {1, 1, 1});
  EXPECT_LT(Quaternion::Angle(child.transform().rotation(), Quaternion::identity()), 0.01f);

  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {10, 0, 5});

  child.transform().setLocalPosition({0, 0, 1});
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {0, 0, 1});
  ExpectNear(child.transform().position(), {12, 0, 0});  // scaled 2, rotated to +x
}

TEST_F(TransformTest, RefusesCyclesAndFindsByPath) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b", &a.transform());
  SceneObject& c = scene.CreateObject("c", &b.transform());
  EXPECT_FALSE(a.transform().SetParent(&c.transform()));
  EXPECT_EQ(a.transform().Find("c"), &c.transform());
  EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
  EXPECT_EQ(a.transform().Find("x/c"), nullptr);
  EXPECT_EQ(engine.Find("a/b/c"), &c);
  EXPECT_EQ(scene.roots().size(), 1u);
}

}  // namespace
}  // namespace engine
