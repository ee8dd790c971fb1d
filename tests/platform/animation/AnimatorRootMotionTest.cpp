/*
 * Checks how an animator moves its object, through root motion and through target matching. The
 * tests share a small controller whose states stand still, walk or turn, and step it in quarter
 * seconds so that positions can be worked out by hand. Root motion is either applied, just
 * reported, or handed to a callback. Matching pulls the object to a pose within a window of
 * normalized time and ends early when its state is left.
 */
#include <gtest/gtest.h>

#include "tests/platform/animation/AnimationFixture.h"

namespace engine::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

// Idle comes first and is therefore the default state. Walk moves 2 units a second along local
// forward, and Turn rotates 90 degrees a second without moving.
std::shared_ptr<AnimatorController> WalkController() {
  auto ctl = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = ctl->AddLayer("Base");
  base.AddState("Idle", 1);
  base.AddState("Walk", 1).rootVelocity = {0, 0, 2};
  base.AddState("Turn", 1).rootAngularSpeed = 90;
  return ctl;
}

TEST_F(AnimationTest, RootMotionMovesTheObjectOrIsHandedToItsOwner) {
  struct Case {
    const char* what;
    bool applyRootMotion;
    bool handler;
    bool moves;
  } cases[] = {{"applied", true, false, true}, {"reported only", false, false, false}, {"owner moves", true, true, false}};
  for (const Case& c : cases) {
    Animator& a = MakeAnimator(WalkController(), c.what);
    a.applyRootMotion = c.applyRootMotion;
    Vector3 handed;
    if (c.handler) a.onAnimatorMove = [&handed](Animator& self) { handed = self.rootPosition(); };
    a.transform().setRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    a.Play("Walk");
    Step();
    // One frame at 2 units a second gives 0.5. The delta is reported in all three cases, even when
    // the object itself stays put.
    ExpectNear(a.deltaPosition(), {0.5f, 0, 0}, c.what);
    ExpectNear(a.transform().position(), c.moves ? Vector3{0.5f, 0, 0} : Vector3{}, c.what);
    if (c.handler) ExpectNear(handed, {0.5f, 0, 0}, c.what);
  }
}

TEST_F(AnimationTest, RootMotionStopsAtTheEndOfAOnceOnlyStateAndTurnsAboutUp) {
  Animator& a = MakeAnimator(WalkController());
  // Four frames are a full second, but starting at 0.5 leaves half a second of clip, so the last
  // two frames must add no motion.
  a.Play("Walk", 0, 0.5f);
  Step(4);
  ExpectNear(a.transform().position(), {0, 0, 1}, "half the clip is left: 0.5 s at 2 m/s");
  ExpectNear(a.deltaPosition(), {}, "the clip holds its last pose");
  a.Play("Turn");
  // Two frames at 90 degrees a second make 45 degrees.
  Step(2);
  EXPECT_NEAR(Quaternion::Angle(a.transform().rotation(), Quaternion::Euler(0, 45, 0)), 0.f, 1e-3f);
  ExpectNear(a.transform().position(), {0, 0, 1}, "turning does not move");
}

TEST_F(AnimationTest, MatchTargetReachesTheTargetExactlyAtTheWindowEnd) {
  const Vector3 target{3, 1, -2};
  const Quaternion facing = Quaternion::Euler(0, 90, 0);
  struct Case {
    const char* what;
    MatchTargetWeightMask mask;
  } cases[] = {{"full", {{1, 1, 1}, 1}}, {"height only", {{0, 1, 0}, 0}}, {"plane and facing", {{1, 0, 1}, 1}}};
  for (const Case& c : cases) {
    Animator& a = MakeAnimator(WalkController(), c.what);
    a.Play("Idle");
    // On the 1 s Idle clip the three frames end at 0.25, 0.5 and 0.75, which are the start, the
    // middle and the end of the window.
    a.MatchTarget(target, facing, c.mask, 0.25f, 0.75f);
    EXPECT_TRUE(a.isMatchingTarget());
    Step();
    ExpectNear(a.transform().position(), {}, std::string(c.what) + ": nothing moves before the window");
    Step();
    const Vector3 w = c.mask.positionXYZWeight;
    ExpectNear(a.transform().position(), Vector3::Scale(target, w) * 0.5f, std::string(c.what) + ": halfway");
    Step();
    Vector3 p = a.transform().position();
    // Compared without a tolerance, because the match must land on the target itself and not on a
    // sum of rounded steps. An axis with zero weight stays at 0.
    EXPECT_EQ(p.x, w.x > 0 ? target.x : 0.f) << c.what;
    EXPECT_EQ(p.y, w.y > 0 ? target.y : 0.f) << c.what;
    EXPECT_EQ(p.z, w.z > 0 ? target.z : 0.f) << c.what;
    Quaternion want = c.mask.rotationWeight > 0 ? facing : Quaternion::identity();
    EXPECT_NEAR(Quaternion::Angle(a.transform().rotation(), want), 0.f, 1e-3f) << c.what;
    EXPECT_FALSE(a.isMatchingTarget());
    Step();
    EXPECT_EQ(a.transform().position(), p) << c.what << ": the match is over";
  }
}

TEST_F(AnimationTest, MatchTargetIsRefusedOrEndedWhenItCannotHold) {
  const MatchTargetWeightMask all{{1, 1, 1}, 1};
  Animator& a = MakeAnimator(WalkController());
  a.MatchTarget({1, 0, 0}, {}, all, 0.5f, 0.25f);
  EXPECT_FALSE(a.isMatchingTarget()) << "a window that ends before it starts";
  EXPECT_EQ(Warnings("MatchTarget ignored"), 1u);
  a.MatchTarget({NAN, 0, 0}, {}, all, 0, 1);
  EXPECT_FALSE(a.isMatchingTarget());

  // Starting at 0.8 puts the state beyond the window's end of 0.75, so there is no time left to
  // match in.
  a.Play("Idle", 0, 0.8f);
  a.MatchTarget({1, 0, 0}, {}, all, 0, 0.75f);
  EXPECT_FALSE(a.isMatchingTarget()) << "past the window";

  a.Play("Idle");
  a.CrossFadeInFixedTime("Walk", 0.5f);
  a.MatchTarget({1, 0, 0}, {}, all, 0, 0.75f);
  EXPECT_FALSE(a.isMatchingTarget()) << "during a transition";

  a.Play("Idle");
  // The window spans the whole clip, so one frame covers a quarter of the way, from 0 to 1 out of
  // 4.
  a.MatchTarget({4, 0, 0}, {}, all, 0, 1);
  Step();
  Vector3 partWay = a.transform().position();
  EXPECT_NEAR(partWay.x, 1.f, 1e-5f);
  a.Play("Turn");
  Step();
  EXPECT_FALSE(a.isMatchingTarget()) << "another state ends the match";
  // The object keeps the part of the way it has covered and is neither moved back nor sent on to
  // the target.
  EXPECT_EQ(a.transform().position(), partWay);
}

}  // namespace
}  // namespace engine::test
