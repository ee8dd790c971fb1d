/*
 * Covers the animator's state machine as its callers see it: playing states, fading between them,
 * transitions, parameters, layer weights and pausing. Each test builds a controller in code,
 * attaches it to an animator, steps quarter-second frames and reads the state info back. Play
 * takes effect at once, while automatic transitions are evaluated during a step. Bad names and
 * wrong types are expected to warn and leave the animator as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

TEST_F(AnimationTest, NormalizedTimeAdvancesWithFramesAndSpeeds) {
  // Time advances by frames × 0.25 × both speeds / length, so the third row gives 4 × 0.25 × 0.5 /
  // 2 = 0.25. The row with six frames reaches 1.5, which shows that the time of a state that does
  // not loop is not capped at 1.
  struct Case {
    float animatorSpeed, stateSpeed, length;
    int frames;
  } cases[] = {{1, 1, 1, 2}, {2, 1, 1, 1}, {1, 0.5f, 2, 4}, {0, 1, 1, 3}, {1, 1, 1, 6}, {1, 1, 0, 2}};
  for (const Case& c : cases) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorControllerLayer& base = ctl->AddLayer("Base");
    base.AddState("Idle", 1);
    base.AddState("Run", c.length).speed = c.stateSpeed;
    Animator& a = MakeAnimator(ctl);
    a.speed = c.animatorSpeed;
    a.Play("Run");
    AnimatorStateInfo now = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(now.IsName("Run")) << "Play switches at once";
    EXPECT_EQ(now.normalizedTime, 0.f);
    Step(c.frames);
    float length = c.length > 0 ? c.length : 1.f;  // a state without a length plays as 1 s
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.frames * kDt * c.animatorSpeed * c.stateSpeed / length, 1e-6)
        << "speed " << c.animatorSpeed << " state speed " << c.stateSpeed << " length " << c.length;
    EXPECT_EQ(info.length, length);
  }
}

TEST_F(AnimationTest, PlayFindsStatesByNamePathOrHashAndRefusesUnknownOnes) {
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  base.AddState("Idle", 1, "Ground");
  base.AddState("Jump", 1, "Air");
  ctl->AddLayer("Arms").AddState("Aim", 1);
  Animator& a = MakeAnimator(ctl);
  EXPECT_EQ(a.currentState(), "Idle") << "the first state is the default";

  // A start time of 0.5 is used as given and can be read back before a step. The base layer is not
  // affected.
  a.Play("Aim", -1, 0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Arms.Aim")) << "layer -1 finds the layer that has it";
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
  EXPECT_EQ(a.currentState(), "Idle");
  a.Play(Animator::StringToHash("Jump"), 0);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Air"));
  EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).IsTag("Ground"));

  // Asked for twice so that the count below can prove the warning is not repeated.
  a.Play("Stand_Enter");
  a.Play("Stand_Enter");
  a.Play("Aim", 0);  // exists, but not on that layer
  EXPECT_EQ(a.currentState(), "Jump") << "an unknown state changes nothing";
  EXPECT_EQ(Warnings("no state 'Stand_Enter'"), 1u) << "warned once";
  EXPECT_EQ(Warnings("no state 'Aim'"), 1u);
  EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(7).IsName("Idle")) << "a layer out of range reads as empty";

  // An animator without a controller has no layers. Play and Step must both get through that, and
  // the current state reads as an empty name.
  Animator& bare = MakeAnimator(nullptr, "bare");
  bare.Play("Idle");
  Step();
  EXPECT_EQ(bare.currentState(), "");
  EXPECT_EQ(bare.layerCount(), 0);
}

TEST_F(AnimationTest, CrossFadeBlendsForItsSecondsThenSwitches) {
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  // Idle lasts 2 s, so each frame adds 0.125. It stands at 0.125 when the fade starts and at 0.25
  // one frame later.
  base.AddState("Idle", 2).loop = true;
  base.AddState("Walk", 1);
  Animator& a = MakeAnimator(ctl);
  Step();
  a.CrossFadeInFixedTime("Walk", 0.5f, 0);
  EXPECT_TRUE(a.IsInTransition(0));
  Step();
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6) << "the source plays on";
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_NEAR(a.GetNextAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6);
  Step();
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  // Walk has been playing since the fade began, so it takes over at 0.5 and does not restart at 0.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6);
  EXPECT_EQ(a.GetNextAnimatorStateInfo(0).shortNameHash, 0) << "no next state outside a transition";

  a.CrossFadeInFixedTime("Idle", 0.f, 0);
  EXPECT_FALSE(a.IsInTransition(0)) << "no time to blend: played at once";
  EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimationTest, TransitionsFollowConditionsAndExitTimes) {
  using T = AnimatorControllerParameterType;
  using M = AnimatorConditionMode;
  // Each row declares one parameter "p", puts one condition on the way from A to B, and states
  // whether a single step makes the switch.
  struct Case {
    const char* what;
    T type;
    M mode;
    float threshold;
    float set;  // applied with the setter of the type; NaN leaves the default
    bool fires;
  } cases[] = {
      {"bool set", T::Bool, M::If, 0, 1, true},
      {"bool unset", T::Bool, M::If, 0, NAN, false},
      {"bool not set", T::Bool, M::IfNot, 0, NAN, true},
      {"float above", T::Float, M::Greater, 0.5f, 0.6f, true},
      {"float at threshold is not above", T::Float, M::Greater, 0.5f, 0.5f, false},
      {"float below", T::Float, M::Less, 0.5f, 0.4f, true},
      {"int equal", T::Int, M::Equals, 3, 3, true},
      {"int different", T::Int, M::Equals, 3, 2, false},
      {"int not equal", T::Int, M::NotEqual, 3, 2, true},
      {"trigger set", T::Trigger, M::If, 0, 1, true},
      {"trigger unset", T::Trigger, M::If, 0, NAN, false},
  };
  for (const Case& c : cases) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("p", c.type);
    AnimatorControllerLayer& base = ctl->AddLayer("Base");
    // There is no exit time here, so the condition alone decides, and B must be current by the end
    // of the same step.
    base.AddState("A", 1).transitions.push_back({"B", {{c.mode, "p", c.threshold}}});
    base.AddState("B", 1);
    Animator& a = MakeAnimator(ctl);
    // Rows marked NaN skip the setter, so they test the parameter's default, which is false for a
    // bool or a trigger.
    if (!std::isnan(c.set)) {
      if (c.type == T::Float) a.SetFloat("p", c.set);
      if (c.type == T::Int) a.SetInt("p", static_cast<int>(c.set));
      if (c.type == T::Bool) a.SetBool("p", true);
      if (c.type == T::Trigger) a.SetTrigger("p");
    }
    Step();
    EXPECT_EQ(a.currentState(), c.fires ? "B" : "A") << c.what;
    // A trigger is used up by the transition it fires, otherwise it would fire again later. The
    // unset row reads false as well.
    if (c.type == T::Trigger) {
      EXPECT_FALSE(a.GetBool("p")) << "a used trigger is cleared";
    }
  }

  // Exit time alone: leaves once 0.75 of the state has played, blending over 0.25 s.
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  AnimatorStateTransition t;
  t.destinationState = "B";
  t.hasExitTime = true;
  t.exitTime = 0.75f;
  t.duration = 0.25f;
  // Two frames reach 0.5, which is too early. The third reaches 0.75 and starts the blend, and the
  // fourth completes its 0.25 s.
  base.AddState("A", 1).transitions.push_back(t);
  // With no conditions and an exit time of 0 nothing but the missing destination holds this
  // transition back.
  base.AddState("B", 1).transitions.push_back({"Missing", {}, true, 0.f});
  Animator& a = MakeAnimator(ctl);
  // The warning is there before the first step, so the destination is checked when the controller
  // is set, not when the transition would fire.
  EXPECT_EQ(Warnings("unknown state 'Missing'"), 1u);
  Step(2);
  EXPECT_FALSE(a.IsInTransition(0));
  Step();
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("B"));
  Step();
  EXPECT_EQ(a.currentState(), "B");
  Step(4);
  EXPECT_EQ(a.currentState(), "B") << "a transition to an unknown state never fires";
}

TEST_F(AnimationTest, ParametersByNameAndHashWithDefaults) {
  using T = AnimatorControllerParameterType;
  auto ctl = std::make_shared<AnimatorController>();
  // The third argument is the default, which an animator reports until a setter changes it. Names
  // and hashes reach the same value, so the test writes with one and reads with the other.
  ctl->AddParameter("AnimationSpeed", T::Float, 1)
      .AddParameter("VehicleRiderState", T::Int, 2)
      .AddParameter("isDead", T::Bool)
      .AddParameter("Shoot", T::Trigger);
  ctl->AddLayer("Base").AddState("Idle", 1);
  Animator& a = MakeAnimator(ctl);
  const int speedId = Animator::StringToHash("AnimationSpeed");
  EXPECT_EQ(a.GetFloat(speedId), 1.f);
  EXPECT_EQ(a.GetInt("VehicleRiderState"), 2);
  a.SetFloat(speedId, 0.5f);
  a.SetInt("VehicleRiderState", 4);
  a.SetBool(Animator::StringToHash("isDead"), true);
  a.SetTrigger("Shoot");
  EXPECT_EQ(a.GetFloat("AnimationSpeed"), 0.5f);
  EXPECT_EQ(a.GetInt(Animator::StringToHash("VehicleRiderState")), 4);
  EXPECT_TRUE(a.GetBool("isDead"));
  // A trigger reads as a bool, true from SetTrigger until it is reset or used.
  EXPECT_TRUE(a.GetBool("Shoot"));
  a.ResetTrigger("Shoot");
  EXPECT_FALSE(a.GetBool("Shoot"));

  for (int i = 0; i < 3; ++i) a.SetFloat("Missing", 1);
  EXPECT_EQ(Warnings("no parameter 'Missing'"), 1u) << "warned once, not every frame";
  a.SetInt("AnimationSpeed", 9);
  EXPECT_EQ(a.GetFloat("AnimationSpeed"), 0.5f) << "a setter of the wrong type changes nothing";
  EXPECT_EQ(Warnings("parameter 'AnimationSpeed' is a float"), 1u);
  // Reading an unknown parameter gives 0.
  EXPECT_EQ(a.GetInt("Missing"), 0);
}

TEST_F(AnimationTest, LayerWeightsAreKeptInRange) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddLayer("Base").AddState("Idle", 1);
  // The second argument is the layer's starting weight, which the animator reports below.
  ctl->AddLayer("Arms Only", 0).AddState("Hold", 1);
  Animator& a = MakeAnimator(ctl);
  int arms = a.GetLayerIndex("Arms Only");
  ASSERT_EQ(arms, 1);
  EXPECT_EQ(a.GetLayerIndex("Legs"), -1);
  EXPECT_EQ(a.GetLayerWeight(arms), 0.f);
  // Values are limited to the range 0 to 1, and a value that is not a number is stored as 0.
  for (auto [set, kept] : {std::pair{0.4f, 0.4f}, {3.f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
    a.SetLayerWeight(arms, set);
    EXPECT_EQ(a.GetLayerWeight(arms), kept) << set;
  }
}

TEST_F(AnimationTest, DisabledOrInactiveAnimatorsHoldTheirTime) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddLayer("Base").AddState("Idle", 1);
  Animator& off = MakeAnimator(ctl, "off");
  Animator& hidden = MakeAnimator(ctl, "hidden");
  Animator& on = MakeAnimator(ctl, "on");
  // One animator is stopped through the component and one through its object. Both must hold at 0
  // while the third shows that frames did pass.
  off.setEnabled(false);
  hidden.object().SetActive(false);
  Step(2);
  EXPECT_EQ(off.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
  EXPECT_EQ(hidden.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
  EXPECT_NEAR(on.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6);
  off.setEnabled(true);
  Step();
  // A single frame gives 0.25, so the two frames missed while disabled are not caught up.
  EXPECT_NEAR(off.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6) << "resumes where it stopped";
}

}  // namespace
}  // namespace engine::test
