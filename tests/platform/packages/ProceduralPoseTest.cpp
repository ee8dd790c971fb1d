/*
 * Checks the poses that procedural animation gives a test figure by playing animator states and
 * measuring the bones afterwards. The fixture builds the figure, its controller and its rig once
 * per test; Sample then holds a state and condenses a second of it into a few extremes plus one
 * full pose. The tests compare those numbers between states, or follow a transition from its first
 * frame to its last. Time is counted in frames, 60 to the second, so frame counts and state
 * lengths have to agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vProceduralPose.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/packages/TestRig.h"

namespace packages::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

class ProceduralPoseTest : public engine::test::EngineTest {
 protected:
  ProceduralPoseTest() {
    engine::SceneObject& root = scene().CreateObject("Figure");
    animator = root.AddComponent<engine::Animator>();
    auto controller = MakeCharacterAnimatorController();
    // The vehicle states scenes add, known to the poses by their tags.
    auto& base = controller->layers.front();
    // Seated loops because it is held for as long as the ride lasts; the enter and exit states run
    // once for 1 second, which the frame counts in the stepping test rely on.
    base.AddState("Driving", 2, std::string(vAnimatorTags::Seated)).loop = true;
    base.AddState("Low_Enter_L", 1, std::string(vAnimatorTags::VehicleEnter));
    base.AddState("Low_Exit_L", 1, std::string(vAnimatorTags::VehicleExit));
    animator->setController(controller);
    rig = &MakeTestRig(scene(), root);
    root.AddComponent<vProceduralPose>();
    Frames(1);
  }

  /// Thigh swing (the largest turn between the thighs), hips height and the right arm's and
  /// thigh's forward reach over one second of a state.
  struct Trace {
    // Starting values that the first frame replaces: hips are far below 10 m, and the forward
    // share of a unit vector cannot be under -1.
    float swing = 0, hipsMin = 10, armForward = -1, thighForward = -1;
    std::vector<Quaternion> first;
  };
  // Plays `state` on layer 0, lets it run for 30 frames, then measures 60 more. Both parameters
  // are written each time, because animator parameters keep their value and would otherwise leak
  // from the previous sample. Other parameters, such as VerticalVelocity, are left for the caller
  // to set.
  Trace Sample(std::string_view state, float magnitude, bool aiming) {
    animator->Play(state, 0);
    animator->SetFloat("InputMagnitude", magnitude);
    animator->SetBool("IsAiming", aiming);
    Frames(30);
    Trace t;
    for (int f = 0; f < 60; ++f) {
      Frames(1);
      const Quaternion l = (*rig)[HumanBone::UpperLegL].transform->localRotation();
      const Quaternion r = (*rig)[HumanBone::UpperLegR].transform->localRotation();
      t.swing = std::max(t.swing, Quaternion::Angle(l, r));
      t.hipsMin = std::min(t.hipsMin, (*rig)[HumanBone::Hips].transform->position().y);
      // A limb at rest points straight down, so turning (0, -1, 0) by its world rotation gives its
      // present direction. Its z is 0 when the arm hangs and 1 when it points straight ahead.
      const Vector3 arm = (*rig)[HumanBone::UpperArmR].transform->rotation() * Vector3{0, -1, 0};
      t.armForward = std::max(t.armForward, arm.z);
      const Vector3 thigh = (*rig)[HumanBone::UpperLegR].transform->rotation() * Vector3{0, -1, 0};
      t.thighForward = std::max(t.thighForward, thigh.z);
      // The full pose is kept from one frame only, the 31st after Play, so that two states can be
      // compared bone by bone at the same moment.
      if (f == 0)
        for (const HumanoidPart& p : rig->parts) t.first.push_back(p.transform->localRotation());
    }
    return t;
  }

  engine::Animator* animator = nullptr;
  HumanoidRig* rig = nullptr;
};

TEST_F(ProceduralPoseTest, LimbPosesDifferBetweenIdleWalkRunCrouchAimAndSeated) {
  const Trace idle = Sample(vAnimatorStates::FreeLocomotion, 0, false);
  const Trace walk = Sample(vAnimatorStates::FreeLocomotion, 0.5f, false);
  const Trace run = Sample(vAnimatorStates::FreeLocomotion, 1, false);
  const Trace crouch = Sample(vAnimatorStates::CrouchLocomotion, 0, false);
  const Trace aim = Sample(vAnimatorStates::FreeLocomotion, 0, true);
  const Trace seated = Sample("Driving", 0, false);
  const Trace stepIn = Sample("Low_Enter_L", 0, false);  // its first sample is halfway in

  EXPECT_LT(idle.swing, 1.f) << "standing still, the legs stay together";
  EXPECT_GT(walk.swing, 20.f);
  EXPECT_GT(run.swing, walk.swing + 15.f) << "running strides further than walking";
  EXPECT_LT(crouch.hipsMin, idle.hipsMin - 0.3f) << "crouching lowers the hips";
  // 0.95 allows about 18 degrees off straight ahead.
  EXPECT_GT(aim.armForward, 0.95f) << "aiming holds the right arm out in front";
  EXPECT_LT(idle.armForward, 0.3f);
  EXPECT_LT(seated.hipsMin, idle.hipsMin - 0.8f) << "seated, the hips rest on the seat at the root";
  EXPECT_GT(seated.thighForward, 0.95f) << "thighs forward on the seat";
  EXPECT_LT(idle.thighForward, 0.3f);
  EXPECT_GT(seated.armForward, 0.6f) << "hands forward to the wheel";

  const Trace* poses[] = {&idle, &walk, &run, &crouch, &aim, &seated, &stepIn};
  const char* names[] = {"idle", "walk", "run", "crouch", "aim", "seated", "stepping in"};
  // Must match the length of both arrays above, since the loops index them by it.
  constexpr int kPoses = 7;
  for (int i = 0; i < kPoses; ++i)
    for (int j = i + 1; j < kPoses; ++j) {
      // Sums the angles over all bones, so two poses count as different whether one joint differs
      // a lot or several a little. Seven poses make 21 pairs.
      float total = 0;
      for (std::size_t b = 0; b < kHumanBoneCount; ++b)
        total += Quaternion::Angle(poses[i]->first[b], poses[j]->first[b]);
      EXPECT_GT(total, 20.f) << names[i] << " and " << names[j] << " look alike";
    }
}

TEST_F(ProceduralPoseTest, SteppingInAndOutMovesBetweenStandingAndSeated) {
  auto hips = [&] { return (*rig)[HumanBone::Hips].transform->position().y; };
  auto pose = [&] {
    std::vector<Quaternion> q;
    for (const HumanoidPart& p : rig->parts) q.push_back(p.transform->localRotation());
    return q;
  };
  auto apart = [](const std::vector<Quaternion>& a, const std::vector<Quaternion>& b) {
    float total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) total += Quaternion::Angle(a[i], b[i]);
    return total;
  };
  // The returned trace is not needed here; the call brings the figure into the state so that its
  // hips and pose can be read as references.
  Sample(vAnimatorStates::FreeLocomotion, 0, false);
  const float standing = hips();
  const std::vector<Quaternion> stand = pose();
  Sample("Driving", 0, false);
  const float sitting = hips();
  const std::vector<Quaternion> sit = pose();

  struct Case {
    const char* state;
    const std::vector<Quaternion>* from;
    const std::vector<Quaternion>* to;
    float fromHips, toHips;
  };
  // The two cases mirror each other: leaving the vehicle must start where entering ends, and the
  // reverse.
  for (const Case& c : {Case{"Low_Enter_L", &stand, &sit, standing, sitting}, Case{"Low_Exit_L", &sit, &stand, sitting, standing}}) {
    SCOPED_TRACE(c.state);
    animator->Play(c.state, 0);
    // One frame is 1/60 of the 1 second state, so the pose has barely left its start.
    Frames(1);
    EXPECT_LT(apart(pose(), *c.from), 8.f) << "starts from the pose it leaves";
    // 1 + 29 frames make half a second, the middle of the state.
    Frames(29);
    EXPECT_GT(hips(), std::min(standing, sitting) + 0.1f) << "halfway the hips are between";
    EXPECT_LT(hips(), std::max(standing, sitting) - 0.1f);
    EXPECT_GT(apart(pose(), *c.from), 40.f);
    EXPECT_GT(apart(pose(), *c.to), 40.f);
    // 70 frames in all, past the state's end, so this also shows that the final pose is held and
    // does not jump back.
    Frames(40);
    EXPECT_LT(apart(pose(), *c.to), 1.f) << "ends in the pose it goes to";
    EXPECT_NEAR(hips(), c.toHips, 0.01f);
  }
}

TEST_F(ProceduralPoseTest, JumpFallHitAndDeathEachShowInThePose) {
  const Trace idle = Sample(vAnimatorStates::FreeLocomotion, 0, false);
  // A negative vertical velocity means moving down, so the airborne state shows a fall. It is set
  // before Sample, which does not touch this parameter.
  animator->SetFloat("VerticalVelocity", -6);
  const Trace fall = Sample(vAnimatorStates::Airborne, 0, false);
  EXPECT_GT(fall.swing, 20.f) << "legs apart in the air";
  const Trace death = Sample(vAnimatorStates::Death, 0, false);
  EXPECT_LT(death.hipsMin, idle.hipsMin - 0.5f) << "the dead lie on the ground";

  // Back to standing still, to get a spine rotation the recoil can be measured against.
  Sample(vAnimatorStates::FreeLocomotion, 0, false);
  const Quaternion before = (*rig)[HumanBone::Spine].transform->localRotation();
  // Played on layer 1, over the locomotion that goes on in layer 0, so the body has a pose to
  // return to.
  animator->Play(vAnimatorStates::Hit, 1);
  Frames(2);
  EXPECT_GT(Quaternion::Angle(before, (*rig)[HumanBone::Spine].transform->localRotation()), 10.f) << "hit recoil";
  Frames(60);
  EXPECT_LT(Quaternion::Angle(before, (*rig)[HumanBone::Spine].transform->localRotation()), 1.f) << "and back";
}

}  // namespace
}  // namespace packages::test
