/*
 * Checks that a state's playback speed can be scaled by a float parameter. One test compares the
 * time reached for several multipliers and then changes the parameter midway. The other names a
 * parameter that cannot be used, which costs one warning and leaves the state's own speed in
 * force.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

// A state that names a float parameter plays at its speed times that parameter, read each step:
// an enter animation of 2 s at "AnimationSpeed" = 1 / 2 ends after 4 s.
TEST_F(AnimationTest, StateSpeedParameterMultipliesPlaybackEachStep) {
  // Expected time is frames × 0.25 × multiplier × state speed on a 1 s clip, so 4 frames at 2 ×
  // 0.5 give 1. A multiplier that is not a number counts as 0 and holds the state still.
  struct Case {
    float multiplier, stateSpeed;
    int frames;
    float expected;
  } cases[] = {{1, 1, 4, 1.f}, {0.5f, 1, 4, 0.5f}, {2, 0.5f, 4, 1.f}, {0, 1, 4, 0.f},
               {std::numeric_limits<float>::quiet_NaN(), 1, 4, 0.f}};
  for (const Case& c : cases) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("AnimationSpeed", AnimatorControllerParameterType::Float, 1);
    AnimatorControllerLayer& base = ctl->AddLayer("Base");
    AnimatorState& enter = base.AddState("Enter", 1);
    enter.speed = c.stateSpeed;
    enter.speedParameter = "AnimationSpeed";
    Animator& a = MakeAnimator(ctl);
    a.SetFloat("AnimationSpeed", c.multiplier);
    Step(c.frames);
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.expected, 1e-6) << "multiplier " << c.multiplier << " speed " << c.stateSpeed;
    // The reported speed is the product actually used, not the state's own speed.
    EXPECT_NEAR(info.speed, std::isfinite(c.multiplier) ? c.stateSpeed * c.multiplier : 0.f, 1e-6);
  }

  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddParameter("AnimationSpeed", AnimatorControllerParameterType::Float, 1);
  AnimatorState& s = ctl->AddLayer("Base").AddState("Enter", 2);
  s.speedParameter = "AnimationSpeed";
  Animator& a = MakeAnimator(ctl);
  a.SetFloat("AnimationSpeed", 0.5f);
  Step(4);
  // The first second covers 1 × 0.5 / 2 = 0.25 of the clip. Stopping must keep that value, not
  // recompute the elapsed time at the new speed.
  a.SetFloat("AnimationSpeed", 0.f);
  Step(4);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6) << "a later change applies from then on";
}

TEST_F(AnimationTest, StateSpeedParameterThatIsMissingOrNotFloatWarnsAndPlaysAtStateSpeed) {
  // The first name is not declared at all. The second exists, but as a bool, and its default of 1
  // must not be taken for a multiplier.
  for (const char* name : {"Missing", "Flag"}) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("Flag", AnimatorControllerParameterType::Bool, 1);
    AnimatorState& s = ctl->AddLayer("Base").AddState("Idle", 1);
    s.speedParameter = name;
    Animator& a = MakeAnimator(ctl);
    Step(2);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6) << name;
    // Two steps have run, so a count of 1 also shows that the warning is not repeated per frame.
    EXPECT_EQ(Warnings(std::string("names no float parameter '") + name + "'"), 1u) << name;
  }
}

}  // namespace
}  // namespace engine::test
