/*
 * Checks the inverse kinematics pass that an animator step runs. Hook components on the animator's
 * object set goals and weights from inside the callback, and the test reads them back after the
 * step. Calls made outside the callback are expected to change nothing.
 */
#include <gtest/gtest.h>

#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

class HandGoal : public Component {
 public:
  Animator* animator = nullptr;
  Vector3 goal{1, 2, 3};
  std::vector<int> layers;
  void OnInverseKinematics(int layer) override {
    layers.push_back(layer);
    // The layer is recorded before this check, so a probe without an animator still shows whether
    // it was called.
    if (!animator) return;
    animator->SetIKPosition(AvatarIKGoal::LeftHand, goal);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    // A weight of 5 is out of range on purpose, and the test expects it to read back as 1.
    animator->SetIKRotationWeight(AvatarIKGoal::RightFoot, 5);
  }
};

TEST_F(AnimationTest, IKGoalsAreSetOnlyInsideThePass) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddLayer("Base").AddState("Idle", 1);
  // Layer 1 opts out of the pass, so the hook sees layers 0 and 2.
  ctl->AddLayer("Upper").ikPass = false;
  ctl->AddLayer("Arms").AddState("Hold", 1);
  Animator& a = MakeAnimator(ctl);
  auto* hand = a.object().AddComponent<HandGoal>();
  hand->animator = &a;
  auto* idle = a.object().AddComponent<HandGoal>();
  idle->setEnabled(false);
  auto* elsewhere = scene().CreateObject("elsewhere").AddComponent<HandGoal>();

  a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  a.SetIKPosition(AvatarIKGoal::LeftHand, {9, 9, 9});
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f) << "outside the pass";
  EXPECT_EQ(Warnings("is ignored outside OnInverseKinematics"), 1u) << "warned once";

  Step();
  EXPECT_EQ(hand->layers, (std::vector<int>{0, 2})) << "once per layer with an IK pass";
  EXPECT_TRUE(idle->layers.empty()) << "a disabled hook is skipped";
  EXPECT_TRUE(elsewhere->layers.empty()) << "only hooks on the animator's own object";
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), hand->goal);
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.f);
  EXPECT_EQ(a.GetIKRotationWeight(AvatarIKGoal::RightFoot), 1.f) << "weights are kept within [0, 1]";
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.f);

  hand->setEnabled(false);
  // With its hook disabled nothing sets the left hand again, so the weight of 1 from the previous
  // step must not survive.
  Step();
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f) << "each pass starts from zero weights";
}

}  // namespace
}  // namespace engine::test
