/*
 * Checks that an AI's head yaw follows a moved target, stops at its limit and holds still once the
 * ragdoll is active.
 */
#include <gtest/gtest.h>

#include "platform/packages/vAIHeadtrack.h"
#include "tests/platform/packages/HumanoidFixture.h"

namespace packages::test {
namespace {

using engine::Vector3;

TEST_F(HumanoidTest, TheAIHeadTurnsTowardsItsTargetWithinItsLimitsAndNotWhileRagdolled) {
  engine::SceneObject& ai = Humanoid("AI", {0, 0, 0});
  auto* track = ai.AddComponent<vAIHeadtrack>();
  engine::SceneObject& target = scene().CreateObject("Target");
  track->lookTarget = &target.transform();
  engine::Transform& head = *ai.GetComponent<vHumanoid>()->rig[HumanBone::Head].transform;
  struct Case {
    const char* name;
    Vector3 at;
    float yaw;
  } cases[] = {
      {"ahead", {0, 0, 10}, 0.f},
      {"half right", {10, 0, 10}, 45.f},
      {"behind on the left", {-1, 0, -10}, -70.f},
  };
  // The expected yaws are atan2(x, z) of the target: (10, 10) gives 45. (-1, -10) would be about
  // -174, which the limit cuts to -70.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target.transform().setPosition(c.at);
    Run(1);
    EXPECT_NEAR(track->yaw(), c.yaw, 0.5f);
    const Vector3 f = head.forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg, c.yaw, 1.f) << "the chest and head share the turn";
  }
  ai.GetComponent<vRagdoll>()->ActivateRagdoll();
  // Without the ragdoll this spot gave 45; the yaw must instead keep the -70 of the last case.
  target.transform().setPosition({10, 0, 10});
  Run(0.5f);
  EXPECT_NEAR(track->yaw(), -70.f, 1e-3f) << "the ragdoll moves the head";
}

}  // namespace
}  // namespace packages::test
