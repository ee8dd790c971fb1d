/*
 * Runs AI bodies through their motors, aim checks and step callbacks. The AI helper builds a body
 * whose free locomotion carries a chosen root motion, adds the component under test and steps two
 * frames, which later frame counts must include. Tests then set fields such as isStrafing or
 * aimTarget, step the world and compare the body's movement with the animator's root or with the
 * AI's own speed sets. The aim tests also call CheckCanAiming directly, without a frame. The last
 * test needs no AI: it exercises the callback list by itself, from one thread and then from four.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/packages/vAIAnimator.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vShooterWeapon.h"
#include "platform/physics/NavigationAgent.h"
#include "riding/zvAIMotor.h"
#include "riding/zvControlAI.h"
#include "riding/zvControlAIShooter.h"
#include "tests/riding/CharacterWorld.h"

namespace com::brennix::games::test {
namespace {

using engine::Vector3;

float FlatSpeed(const engine::Rigidbody& rb) {
  // The vertical part is left out, so settling on the ground or falling does not count as walking
  // speed.
  const Vector3 v = rb.velocity();
  return engine::Vector2(v.x, v.z).magnitude();
}

class zvAITest : public CharacterWorld {
 protected:
  /// An AI body with the AI animator (its free locomotion carrying `rootVelocity` m/s forward and
  /// `turn` degrees a second) and the component T.
  template <class T>
  T& AI(Vector3 at, Vector3 rootVelocity = {}, float turn = 0) {
    engine::SceneObject& root = Body(at, false, "AI");
    root.setTag("Untagged");
    root.setLayer(0);
    auto controller = packages::MakeAIAnimatorController();
    for (engine::AnimatorState& s : controller->layers[0].states)
      if (s.name == packages::vAnimatorStates::FreeLocomotion) {
        s.rootVelocity = rootVelocity;
        s.rootAngularSpeed = turn;
        s.speedParameter.clear();  // the idle plays on, its root motion with it
      }
    // The animator and its controller are in place before the AI component is added, so the
    // component can find them when it starts.
    root.AddComponent<engine::Animator>()->setController(controller);
    T& ai = *root.AddComponent<T>();
    Frames(2);
    return ai;
  }
};

TEST_F(zvAITest, ChangingTheShootingRhythmTwiceAndRestoringOnceGivesTheSecondSave) {
  zvControlAIShooter& ai = AI<zvControlAIShooter>({0, 0, 0});
  ai.minTimeShooting = 1;
  ai.maxTimeShooting = 2;
  ai.minShotWaiting = 3;
  ai.maxShotWaiting = 4;
  ai.ChangeShootingFrequency(5, 6, 7, 8);
  // There is one saved set, not a stack: this second change saves 5 to 8 over the first save, so
  // the starting values 1 to 4 can no longer be restored.
  ai.ChangeShootingFrequency(9, 10, 11, 12);
  EXPECT_EQ((std::array{ai.minTimeShooting, ai.maxTimeShooting, ai.minShotWaiting, ai.maxShotWaiting}),
            (std::array{9.f, 10.f, 11.f, 12.f}));
  ai.RestoreShootingFrequency();
  EXPECT_EQ((std::array{ai.minTimeShooting, ai.maxTimeShooting, ai.minShotWaiting, ai.maxShotWaiting}),
            (std::array{5.f, 6.f, 7.f, 8.f}));
  // Restoring copies the saved set back and leaves it as it was.
  EXPECT_EQ((std::array{ai.oldMinTimeShooting, ai.oldMaxTimeShooting, ai.oldMinShotWaiting, ai.oldMaxShotWaiting}),
            (std::array{5.f, 6.f, 7.f, 8.f}));
}

TEST_F(zvAITest, AStillAIFollowsTheAnimationsRootMotionExactly) {
  zvAIMotor& ai = AI<zvAIMotor>({0, 0, 0}, {0, 0, 0.6f}, 20.f);
  int aiSteps = 0, rootSteps = 0, lateSteps = 0;
  ai.onAIStep.Add([&] { ++aiSteps; });
  const OnUpdateEvent::Id root = ai.onRootMotion.Add([&] { ++rootSteps; });
  ai.onLateStep.Add([&] { ++lateSteps; });
  Frames(10);
  const Vector3 from = ai.transform().position();
  const engine::Animator& a = *ai.animator;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Compared for equality, not nearness: the body must take over the animator's root position as
    // it is. A motor that added up its own velocity would drift by rounding.
    ASSERT_EQ(ai.rigidbody->position(), a.rootPosition()) << "frame " << i;
    ASSERT_EQ(ai.transform().position(), a.rootPosition());
    const engine::Quaternion q = ai.rigidbody->rotation(), r = a.rootRotation();
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared and its sign ignored.
    ASSERT_GT(std::fabs(q.x * r.x + q.y * r.y + q.z * r.z + q.w * r.w), 1 - 1e-6f) << "to the float";
  }
  // 60 frames at 0.6 m/s make 0.6 m of path. Turning 20 degrees meanwhile bends it, and the
  // straight distance is about 0.597 m, well within the tolerance.
  EXPECT_NEAR(Vector3::Distance(ai.transform().position(), from), 0.6f, 0.02f);
  // 72 frames are the 2 inside AI, the 10 before the loop and the 60 in it, which makes 24
  // degrees.
  EXPECT_NEAR(ai.transform().eulerAngles().y, 20.f * 72 / 60, 0.05f) << "turned on from its first frame";
  // The callbacks were added after AI had stepped its own two frames, so they count 10 + 60.
  EXPECT_EQ(rootSteps, 70);
  EXPECT_EQ(lateSteps, 70);
  // The AI step follows the physics clock, not the frames. Where the first step falls can shift
  // the count by one, hence the tolerance.
  EXPECT_NEAR(aiSteps, 70 * (1.0 / 60) / kStep, 1.0);
  EXPECT_TRUE(ai.onRootMotion.Remove(root));
  EXPECT_FALSE(ai.onRootMotion.Remove(root));
  Frames(5);
  EXPECT_EQ(rootSteps, 70) << "a removed callback is not called";
}

TEST_F(zvAITest, TheRootMotionStepPicksTheSpeedSetsSpeedForTheMagnitude) {
  struct Case {
    const char* name;
    float magnitude;
    bool strafing, crouching;
    // A pointer to member lets a row name a speed without saying whose; the loop applies it to
    // strafeSpeed or freeSpeed.
    float packages::vMovementSpeed::*speed;
  } cases[] = {
      {"free walk", 0.3f, false, false, &packages::vMovementSpeed::walkSpeed},
      {"free run", 0.8f, false, false, &packages::vMovementSpeed::runningSpeed},
      {"free sprint", 1.3f, false, false, &packages::vMovementSpeed::sprintSpeed},
      {"strafe walk", 0.4f, true, false, &packages::vMovementSpeed::walkSpeed},
      {"strafe run", 1.f, true, false, &packages::vMovementSpeed::runningSpeed},
      {"crouch", 1.f, false, true, &packages::vMovementSpeed::crouchSpeed},
  };
  float x = -60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bodies stand 15 m apart, from x = -45 to 30, and walk along z, so earlier ones stay out
    // of the way.
    zvAIMotor& ai = AI<zvAIMotor>({x += 15, 0, 0});
    ai.isStrafing = c.strafing;
    ai.strafeFacing = {1, 0, 0};
    // The crouch row moves at magnitude 1, which picks the running speed when upright, so it also
    // shows that crouching goes first.
    if (c.crouching) ai.SetCrouch(true);
    ai.SetMoveInput({0, 0, 1}, c.magnitude);
    Run(1.5f);
    const float expected = (c.strafing ? ai.strafeSpeed : ai.freeSpeed).*c.speed;
    EXPECT_NEAR(FlatSpeed(*ai.rigidbody), expected, 0.03f * expected);
    // The facing point lies across the walking direction, so a body that turned to where it walks
    // would give 0 here.
    if (c.strafing) EXPECT_NEAR(ai.transform().forward().x, 1.f, 1e-3f) << "it faces its own point";
  }
}

TEST_F(zvAITest, TheControllersMotorTakesRootMotionInACustomActionAndTurnsAStrafeAtItsRate) {
  zvControlAI& ai = AI<zvControlAI>({0, 0, 0}, {0, 0, 1.5f});
  ai.customAction = true;
  Run(1);
  // Move input was not given, so the 1.5 m can come from the root motion alone: 1.5 m/s for one
  // second.
  EXPECT_NEAR(ai.transform().position().z, 1.5f, 0.1f) << "moved by the animation for a second";
  ai.customAction = false;
  ai.isStrafing = true;
  ai.strafeFacing = {1, 0, 0};
  ai.SetMoveInput({1, 0, 0}, 0.5f);
  Frames(2);  // one physics step
  const float turned = std::atan2(ai.transform().forward().x, ai.transform().forward().z) * engine::Mathf::Rad2Deg;
  // The body starts 90 degrees off its facing point. The lower bound rules out no turn, the upper
  // one a snap straight to it.
  EXPECT_GT(turned, 1.f);
  EXPECT_LE(turned, ai.strafeSpeed.rotationSpeed * kStep + 0.1f) << "towards its point at the set's rate";
}

TEST_F(zvAITest, AnAimingAITurnsTowardsItsTargetAtItsRate) {
  zvControlAIShooter& ai = AI<zvControlAIShooter>({-20, 0, 4});
  ai.isStrafing = true;
  ai.isAiming = true;
  ai.aimTurnAngle = 20;
  ai.aimTarget = ai.transform().position() + Vector3{10, 0, 0};  // a right angle off its facing
  const auto yaw = [&] { return std::atan2(ai.transform().forward().x, ai.transform().forward().z) * engine::Mathf::Rad2Deg; };
  // Called without stepping a frame, so the whole turn measured below is the work of this one
  // call.
  ai.CheckCanAiming();
  EXPECT_TRUE(ai.canAiming);
  EXPECT_GT(yaw(), 1.f) << "towards the target";
  EXPECT_LT(yaw(), 89.f) << "not all at once";
  for (int i = 0; i < 30; ++i) ai.CheckCanAiming();
  // Turning stops once the target is inside the aim angle: 90 - 20 = 70 degrees, with half a
  // degree of slack, and not past the target at 90.
  EXPECT_GE(yaw(), 90.f - ai.aimTurnAngle - 0.5f) << "until the target is within its aim angle";
  EXPECT_LE(yaw(), 90.f);
}

TEST_F(zvAITest, TheAimCheckAndTheAimComingUpWithThePose) {
  zvControlAIShooter& ai = AI<zvControlAIShooter>({0, 0, 0});
  struct Case {
    const char* name;
    bool strafing, debugLock, customAction, reloading;
    bool canAim;
  } cases[] = {
      {"strafing", true, false, false, false, true},         {"neither strafing nor locked", false, false, false, false, false},
      {"the debug lock", false, true, false, false, true},    {"in a custom action", true, false, true, false, false},
      {"reloading", true, false, false, true, false},
  };
  // Straight ahead of the AI, so the rows differ by their flags and not by a turn.
  ai.aimTarget = {0, 1.2f, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ai.isStrafing = c.strafing;
    ai.lockAimDebug = c.debugLock;
    ai.customAction = c.customAction;
    ai.isReloading = c.reloading;
    ai.CheckCanAiming();
    EXPECT_EQ(ai.canAiming, c.canAim);
  }
  // Aiming 90 degrees off the target turns the AI towards it.
  ai.customAction = ai.isReloading = false;
  ai.isStrafing = ai.isAiming = true;
  ai.aimTarget = {10, 1.2f, 0};
  ai.CheckCanAiming();
  EXPECT_GT(ai.transform().forward().x, 0.1f);

  // A weapon in hand: the aim comes up only once the upper body's aim pose is past half its cycle.
  engine::SceneObject& gunObject = scene().CreateObject("Gun", &ai.transform());
  auto* gun = gunObject.AddComponent<packages::vShooterWeapon>();
  // The AI has already run its first frames, so the manager and its weapon are put into its fields
  // by hand.
  ai.shooterManager = ai.object().AddComponent<packages::vShooterManager>();
  ai.shooterManager->rWeapon = gun;
  int raised = 0, dropped = 0;
  gun->onEnableAim.AddListener([&] { ++raised; });
  gun->onDisableAim.AddListener([&] { ++dropped; });
  ai.aimTarget = ai.transform().position() + ai.transform().forward() * 10.f;
  ai.lockAimDebug = true;
  double upAt = -1;
  for (int i = 0; i < 90 && upAt < 0; ++i) {
    // Moved along each frame so that the target stays dead ahead; otherwise a turn of the body
    // could hold the aim back.
    ai.aimTarget = ai.transform().position() + ai.transform().forward() * 10.f;
    Frames(1);
    if (ai.aimEnable) upAt = engine::Time::time();
  }
  ASSERT_GT(upAt, 0);
  const engine::Animator& a = *ai.animator;
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(ai.upperBodyLayer).IsTag("Upperbody Pose"));
  EXPECT_GT(a.GetCurrentAnimatorStateInfo(ai.upperBodyLayer).normalizedTime, 0.5f);
  EXPECT_GT(upAt, 0.5) << "not before the pose is half through";
  // The event marks the change, not the state: frames spent waiting for the pose do not raise it.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(a.GetBool("IsAiming"));
  EXPECT_TRUE(a.GetBool("CanAim"));

  // Lowering the aim drops it once; the arms-only layer then moves towards 1 by clamp(6 dt) a frame.
  ai.isAiming = false;
  // lockAimDebug is still on, so the drop comes from clearing isAiming alone.
  const float before = ai.armsOnlyWeight;
  Frames(1);
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(ai.aimEnable);
  EXPECT_FALSE(a.GetBool("IsAiming"));
  // One frame is 1/60 s, so the share moved is 6/60 = 0.1: a weight of 0 becomes 0.1, and a weight
  // of 0.5 becomes 0.55.
  EXPECT_NEAR(ai.armsOnlyWeight, before + (1 - before) * 0.1f, 1e-5f);
  EXPECT_NEAR(a.GetLayerWeight(ai.armsOnlyLayer), ai.armsOnlyWeight, 1e-6f);
}

TEST_F(zvAITest, TheControllerReportsItsDetectionSettingsRagdollAndAgent) {
  engine::SceneObject& root = Body({0, 0, 0}, true, "AI");
  // Added before the controller, which picks it up and takes over the moving of the body.
  root.AddComponent<engine::NavigationAgent>();
  zvControlAI& ai = *root.AddComponent<zvControlAI>();
  ai.detection.detectionLayerMask = 1u << 8;
  ai.detection.detectionTags = {"Player", "Enemy"};
  ai.detection.obstacleLayerMask = 1u << 17;
  Frames(2);
  EXPECT_EQ(ai.GetDetectionLayerMask(), 1u << 8);
  EXPECT_EQ(ai.GetDetectionTags(), (std::vector<std::string>{"Player", "Enemy"}));
  EXPECT_EQ(ai.GetObstacleLayerMask(), 1u << 17);
  EXPECT_FALSE(ai.IsRagdolled()) << "no ragdoll on it";
  EXPECT_TRUE(ai.navMeshAgent->enabled());
  EXPECT_FALSE(ai.navMeshAgent->updatePosition) << "the motor moves it";
  ai.SetUseNavMeshAgent(false);
  EXPECT_FALSE(ai.navMeshAgent->enabled());
  EXPECT_FALSE(ai.MoveTo({0, 0, 5}, 1.f, 0.5f));
  // MoveTo still sets the given magnitude of 1 with the agent off, and no path is made.
  EXPECT_EQ(ai.moveMagnitude(), 1.f) << "straight on without the agent";
  EXPECT_FALSE(ai.navMeshAgent->hasPath());
}

TEST_F(zvAITest, StepCallbacksChangeSafelyWhileRunningAndFromOtherThreads) {
  OnUpdateEvent event;
  std::vector<int> calls;
  // Declared before the callback because the lambda refers to it, while its value is known only
  // when Add returns.
  OnUpdateEvent::Id self = 0;
  self = event.Add([&] {
    calls.push_back(1);
    event.Remove(self);  // removing itself while the list runs
    event.Add([&] { calls.push_back(3); });
  });
  engine::SceneObject& owner = scene().CreateObject("Owner");
  event.Add([&] { calls.push_back(2); }, owner.AddComponent<engine::Component>());
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "the list as it was when the call began";
  // Destroyed at once, with no frame between, so the next Invoke already meets a callback whose
  // owner is gone.
  engine.DestroyImmediate(owner);
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{3})) << "removed, and the gone owner's skipped";

  // Four threads adding and then removing their own callbacks lose none of the changes.
  OnUpdateEvent shared;
  // Sized before the threads start, and each thread fills its own list, so the event is the one
  // thing they share.
  std::vector<std::vector<OnUpdateEvent::Id>> ids(4);
  auto inParallel = [&](auto work) {
    std::vector<std::thread> threads;
    // The index is captured by value, since the loop goes on changing it while the threads run.
    for (std::size_t t = 0; t < ids.size(); ++t) threads.emplace_back([&, t] { work(ids[t]); });
    for (std::thread& t : threads) t.join();
  };
  inParallel([&](std::vector<OnUpdateEvent::Id>& mine) {
    for (int i = 0; i < 500; ++i) mine.push_back(shared.Add([] {}));
  });
  // 4 threads x 500 adds. Two adds overwriting each other would leave fewer.
  EXPECT_EQ(shared.count(), 2000u);
  inParallel([&](std::vector<OnUpdateEvent::Id>& mine) {
    for (OnUpdateEvent::Id id : mine) EXPECT_TRUE(shared.Remove(id));
  });
  EXPECT_EQ(shared.count(), 0u);
}

}  // namespace
}  // namespace com::brennix::games::test
