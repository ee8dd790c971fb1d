/*
 * Runs an AnimatedCamera for two simulated seconds around a target that stays put, then checks
 * that it has kept its height, moved along its circle and still faces the target.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/AnimatedCamera.h"

namespace world {
namespace {

using engine::Vector3;

TEST(AnimatedCameraTest, CirclesItsTargetAtFiveDegreesASecondStillLookingAtIt) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  const Vector3 centre{10, 0, 10};
  engine::Transform& car = scene.CreateObject("Car").transform();
  car.setPosition(centre);
  engine::SceneObject& o = scene.CreateObject("VictoryCamera");
  o.transform().setPosition(centre + Vector3{0, 3, -8});
  o.transform().LookAt(centre);
  o.AddComponent<AnimatedCamera>()->target = &car;
  // 120 frames of 1/60 s make 2 s, so 5 degrees a second gives the 10 degrees expected below.
  for (int i = 0; i < 120; ++i) engine.RunFrame(1.0 / 60);
  const Vector3 off = o.transform().position() - centre;
  EXPECT_NEAR(off.y, 3, 1e-3f);
  EXPECT_NEAR(Vector3::Angle({off.x, 0, off.z}, {0, 0, -1}), 10, 0.1f);
  EXPECT_NEAR(Vector3::Angle(o.transform().forward(), -off), 0, 0.05f);
}

}  // namespace
}  // namespace world
