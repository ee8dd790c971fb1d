/*
 * Drives the walking character by its inputs through speeds, jumps, falls, crouching, slopes,
 * pushing, root motion, stamina and rolls, and reads back its pose, flags and capsule. Move input
 * is written again before each frame, because the tests act as the player's input loop; Move in
 * the fixture does this for a given time. Frames last 1/60 s while the physics step is 0.0334 s,
 * so physics runs about every second frame. Results of a call such as Jump are read at once, and
 * the rest after enough frames for the motor and animator to follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/packages/HumanoidBody.h"
#include "tests/platform/packages/CharacterFixture.h"

namespace packages::test {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST_F(CharacterTest, WalksRunsAndSprintsAtItsSpeedSetsAndFacesTheWay) {
  struct Case {
    const char* name;
    Vector2 axes;
    bool sprint, strafe;
    float expected;
  } cases[] = {
      {"walk", {0, 0.5f}, false, false, 2.f},  {"run", {0, 1}, false, false, 4.f},
      {"sprint", {0, 1}, true, false, 6.f},    {"run right", {1, 0}, false, false, 4.f},
      {"strafe run", {0, 1}, false, true, 3.f},
  };
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Character& c = MakeCharacter({x, 0, 0}, k.name);
    x += 10;
    if (k.strafe) c.Strafe();
    // One second to get up to speed and turn, left out of the measurement that follows.
    for (int i = 0; i < 60; ++i) {
      c.SetInput(k.axes, nullptr);
      c.Sprint(k.sprint);
      Frames(1);
    }
    const Vector3 start = c.transform().position();
    for (int i = 0; i < 120; ++i) {
      c.SetInput(k.axes, nullptr);
      c.Sprint(k.sprint);
      Frames(1);
    }
    const Vector3 moved = c.transform().position() - start;
    // The 120 measured frames last 2 s, so a run should cover 8 m and give 4 m/s. The tolerance of
    // 0.15 m/s allows 0.3 m over that distance.
    EXPECT_NEAR(moved.magnitude() / 2.f, k.expected, 0.15f);
    EXPECT_NEAR(c.transform().position().y, 0, 0.05f) << "stays on the ground";
    EXPECT_TRUE(c.isGrounded);
    if (!k.strafe) {
      const Vector3 way = Vector3(k.axes.x, 0, k.axes.y).normalized();
      // A dot product above 0.99 means within about 8 degrees of the move direction.
      EXPECT_GT(Vector3::Dot(c.transform().forward(), way), 0.99f) << "turns towards its move direction";
    } else {
      EXPECT_GT(c.transform().forward().z, 0.99f);
    }
  }
}

}  // namespace
}  // namespace packages::test

namespace packages::test {
namespace {

TEST_F(CharacterTest, JumpsOntoAOneMetreLedge) {
  Box("Ledge", {0, 0.5f, 6}, {6, 1, 8});  // front face at z = 2, top at y = 1
  Character& c = MakeCharacter({0, 0, -1});
  while (c.transform().position().z < 0.5f) Move(c, {0, 1}, 1.f / 60);
  EXPECT_TRUE(c.Jump());
  EXPECT_TRUE(c.isJumping);
  EXPECT_FALSE(c.Jump()) << "no second jump in the air";
  float top = 0;
  for (int i = 0; i < 75; ++i) {
    Move(c, {0, 1}, 1.f / 60);
    // The peak has to be collected during the flight, because standing on the ledge resets
    // heightReached to the height of the feet.
    top = std::max(top, c.heightReached);
  }
  EXPECT_NEAR(c.transform().position().y, 1.f, 0.05f) << "stands on the ledge";
  EXPECT_GT(c.transform().position().z, 2.5f);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_FALSE(c.isJumping) << "landing ends the jump";
  EXPECT_GT(top, 1.3f) << "the feet rose about the jump height";
  EXPECT_EQ(c.currentHealth(), 100.f) << "a jump is no fall";
}

TEST_F(CharacterTest, WalkingOffAFiveMetreLedgeFallsLandsAndTakesFallDamage) {
  Box("Tower", {0, 2.5f, 0}, {4, 5, 4});  // top at y = 5, edge at z = 2
  Character& c = MakeCharacter({0, 5, 1});
  // A drop of 5 m ends at nearly 10 m/s, well beyond this limit of 5, so the landing counts as a
  // fall. The factor below makes each metre cost 10 points.
  c.fallMinVerticalVelocity = -5;
  c.fallDamageFactor = 10;
  bool fell = false;
  float ground = 0;
  // The character starts on the ground, so isGrounded alone would end the loop at once; it stops
  // at the first contact after having been in the air, or after 4 s.
  for (int i = 0; i < 240 && !(fell && c.isGrounded); ++i) {
    Move(c, {0, 0.5f}, 1.f / 60);
    if (!c.isGrounded) {
      fell = true;
      // Overwritten on each airborne frame, so it ends up as the last distance measured before
      // landing.
      ground = c.groundDistance;
    }
  }
  ASSERT_TRUE(fell);
  EXPECT_NEAR(c.transform().position().y, 0, 0.05f);
  EXPECT_GT(ground, 0.f) << "the probe measured the way down";
  // The truncated height fallen times the factor: 5 m, less what the probe's reach of the ground
  // and the rounded edge take off.
  const float damage = 100.f - c.currentHealth();
  EXPECT_GE(damage, 47.f);
  EXPECT_LE(damage, 50.f);
  EXPECT_EQ(damage, std::floor(damage)) << "whole points";
  Move(c, {0, 0}, 0.5f);
  EXPECT_EQ(100.f - c.currentHealth(), damage) << "one landing, one damage";
  EXPECT_NEAR(c.heightReached, c.transform().position().y, 0.02f) << "standing resets the highest height";
}

TEST_F(CharacterTest, CrouchesUnderABeamAndCannotStandUntilClear) {
  Box("Beam", {0, 1.55f, 5}, {4, 0.5f, 1});  // underside at 1.3 m, from z = 4.5 to 5.5
  // The beam covers x from -2 to 2. This character at -1.5 and the crouching one at 1 both have to
  // pass under it, but are too far apart to touch.
  Character& standing = MakeCharacter({-1.5f, 0, 2}, "Standing");
  Move(standing, {0, 1}, 2.f);
  EXPECT_LT(standing.transform().position().z, 4.3f) << "a standing character is stopped by the beam";

  Character& c = MakeCharacter({1, 0, 2});
  c.Crouch();
  Move(c, {0, 0}, 0.2f);
  EXPECT_TRUE(c.isCrouching);
  EXPECT_NEAR(c.capsule->height(), kHumanoidHeight * c.crouchHeightFactor, 1e-4f) << "a lower capsule";
  // Centre and height shrink by the same factor, so centre minus half the height stays 0. A
  // capsule shrunk about its middle would lift off the ground.
  EXPECT_NEAR(c.capsule->center().y, kHumanoidHeight / 2 * c.crouchHeightFactor, 1e-4f) << "its bottom stays at the feet";
  while (c.transform().position().z < 5.f) Move(c, {0, 1}, 1.f / 60);
  EXPECT_FALSE(c.CanExitCrouch(true));
  // A second call asks to stand up again. Under the beam it is not carried out.
  c.Crouch();
  Move(c, {0, 0}, 0.3f);
  EXPECT_TRUE(c.isCrouching) << "the beam keeps it down";
  EXPECT_NEAR(c.capsule->height(), kHumanoidHeight * c.crouchHeightFactor, 1e-4f);
  EXPECT_FALSE(c.Jump()) << "no jump under the beam";
  // Crouch is not called again from here on: the character has to stand up by itself once it has
  // left the beam, whose far face is at z = 5.5.
  Move(c, {0, 1}, 1.5f);
  EXPECT_GT(c.transform().position().z, 6.2f);
  EXPECT_TRUE(c.CanExitCrouch(true));
  Move(c, {0, 0}, 0.3f);
  EXPECT_FALSE(c.isCrouching) << "clear of the beam, the kept crouch ends";
  EXPECT_NEAR(c.capsule->height(), kHumanoidHeight, 1e-4f);
}

}  // namespace
}  // namespace packages::test

namespace packages::test {
namespace {

TEST_F(CharacterTest, SlidesOffASlopeTooSteepToClimbButWalksUpAGentleOne) {
  struct Case {
    const char* name;
    float degrees;
    bool slides;
  } cases[] = {{"gentle", 20, false}, {"steep", 60, true}};
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A wide ramp rising towards +z whose surface passes through y = z tan(angle); the character
    // stands on it at z = 4.
    const float a = k.degrees * engine::Mathf::Deg2Rad;
    // The box's centre lies below its surface by half the thickness measured vertically, 0.1 /
    // cos(angle). At 60 degrees the surface at z = 4 is at 6.93 and the centre 0.2 lower, at 6.73.
    engine::SceneObject& ramp =
        Box(std::string("Ramp ") + k.name, {x, 4 * std::tan(a) - 0.1f / std::cos(a), 4}, {4, 0.2f, 8});
    // A negative turn about x raises the +z end. The box turns about its own centre, so the
    // surface height worked out for z = 4 stays right.
    ramp.transform().setEulerAngles({-k.degrees, 0, 0});
    Character& c = MakeCharacter({x, 4 * std::tan(a) + 0.05f, 4}, k.name);
    x += 10;
    Move(c, {0, 0}, 0.5f);
    // Taken after half a second without input, so that the small drop onto the ramp is not counted
    // as movement along it.
    const float startY = c.transform().position().y;
    bool slid = false;
    for (int i = 0; i < 60; ++i) {
      Move(c, {0, 0.5f}, 1.f / 60);
      // Kept once seen, since sliding may have ended again by the last frame.
      slid = slid || c.isSliding;
    }
    EXPECT_EQ(slid, k.slides);
    if (k.slides)
      EXPECT_LT(c.transform().position().y, startY - 0.3f) << "carried down the slope";
    else
      EXPECT_GT(c.transform().position().y, startY + 0.3f) << "walked up";
  }
}

TEST_F(CharacterTest, PushesABodyItWalksInto) {
  engine::SceneObject& crate = Box("Crate", {0, 0.5f, 3}, {1, 1, 1});
  crate.AddComponent<engine::Rigidbody>()->setMass(20);
  Character& c = MakeCharacter({0, 0, 0});
  Move(c, {0, 1}, 2.f);
  // The crate starts at z = 3, so it has to be pushed more than a metre.
  EXPECT_GT(crate.transform().position().z, 4.f) << "the crate was pushed";
  EXPECT_LT(c.transform().position().z, crate.transform().position().z) << "and not walked through";
}

TEST_F(CharacterTest, CustomActionsMoveByTheAnimatorsRootMotion) {
  auto ctl = MakeCharacterAnimatorController();
  engine::AnimatorState& vault = ctl->layers[0].AddState("Vault", 1);
  vault.rootVelocity = {0, 0, 2};
  Character& c = MakeCharacter({0, 0, 0});
  // Replaces the controller that MakeCharacter installed, as that one has no Vault state.
  c.animator->setController(ctl);
  Frames(1);
  c.animator->Play("Vault");
  // The input is zero in both halves, so whatever forward movement appears comes from the
  // animation. This first half is the control: the same state plays, but customAction is off.
  Move(c, {0, 0}, 0.5f);
  EXPECT_LT(c.transform().position().z, 0.05f) << "outside an action the motor moves the character";
  c.customAction = true;
  c.animator->Play("Vault");
  Move(c, {0, 0}, 0.5f);
  EXPECT_NEAR(c.transform().position().z, 1.f, 0.15f) << "2 m/s of root motion for half a second";
}

}  // namespace
}  // namespace packages::test

namespace packages::test {
namespace {

TEST_F(CharacterTest, SprintingSpendsStaminaUntilItRunsOutThenItRecovers) {
  Character& c = MakeCharacter({0, 0, 0});
  // With 30 points spent at 30 a second, half a second leaves 15. The second loop has time to use
  // up the rest and run on without any.
  c.maxStamina = c.currentStamina = 30;
  c.sprintStamina = 30;  // one second of sprint
  c.staminaRecovery = 60;
  for (int i = 0; i < 30; ++i) {
    c.SetInput({0, 1}, nullptr);
    c.Sprint(true);
    Frames(1);
  }
  EXPECT_TRUE(c.isSprinting);
  EXPECT_NEAR(c.currentStamina, 15, 1.5f) << "half a second spent half of it";
  for (int i = 0; i < 60; ++i) {
    c.SetInput({0, 1}, nullptr);
    // No sprint is asked for once stamina is gone, so the flag below must have been cleared by the
    // motor running dry and not by a refused call.
    if (c.currentStamina > 0) c.Sprint(true);
    Frames(1);
  }
  EXPECT_FALSE(c.isSprinting) << "out of stamina, back to running";
  // Exactly zero: the last spending is cut off at the bottom, as recovery is at maxStamina below.
  EXPECT_EQ(c.currentStamina, 0.f);
  c.Sprint(true);
  EXPECT_FALSE(c.isSprinting) << "no sprint without stamina";
  Move(c, {0, 1}, 2.5f);
  EXPECT_EQ(c.currentStamina, c.maxStamina) << "recovered after the pause";
  // Stamina is full again here, so the missing move input is the only reason left for refusing the
  // sprint.
  c.SetInput({}, nullptr);
  c.Sprint(true);
  EXPECT_FALSE(c.isSprinting) << "standing still is no sprint";
}

}  // namespace
}  // namespace packages::test

namespace packages::test {
namespace {

TEST_F(CharacterTest, AJumpNeedsTheGroundAndItsStaminaAndCostsExactlyThat) {
  struct Case {
    const char* name;
    float height;  // the feet above the ground when asked
    float stamina;
    bool jumps;
  } cases[] = {
      {"standing, full stamina", 0, 200, true},
      {"standing, stamina at the cost", 0, 30, true},
      {"standing, stamina below the cost", 0, 29, false},
      {"falling, not jumping", 4, 200, false},
  };
  float x = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Character& c = MakeCharacter({x, k.height, 0}, k.name);
    x += 5;
    if (k.height > 0) {
      // After 0.2 s the character has dropped only about 0.2 m of its 4, so it is surely still in
      // the air when asked to jump.
      Run(0.2f);
      ASSERT_FALSE(c.isGrounded);
      ASSERT_FALSE(c.isJumping);
    }
    // Set right before the jump, with no frame between, so that recovery cannot lift 29 to the
    // cost of 30 and turn the refusal into a jump.
    c.currentStamina = k.stamina;
    // No frame runs before the comparison below either, so gravity cannot change the velocity and
    // the check can be exact.
    const Vector3 v = c.rigidbody->velocity();
    EXPECT_EQ(c.Jump(), k.jumps);
    EXPECT_EQ(c.isJumping, k.jumps);
    EXPECT_EQ(c.currentStamina, k.jumps ? k.stamina - c.jumpStamina : k.stamina);
    if (!k.jumps) EXPECT_EQ(c.rigidbody->velocity().y, v.y) << "a refused jump gives no lift";
    else EXPECT_GT(c.rigidbody->velocity().y, 5.f);
  }
}

TEST_F(CharacterTest, ARunningJumpKeepsItsForwardSpeedUnlessAWallIsJustAhead) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "a wall ahead" : "open ground");
    const float x = wall ? 10.f : 0.f;
    if (wall) Box("Wall", {x, 1.5f, 1.2f}, {4, 3, 0.4f});  // its face at z = 1
    Character& c = MakeCharacter({x, 0, -2}, wall ? "Walled" : "Free");
    while (c.transform().position().z < 0.4f) Move(c, {0, 1}, 1.f / 60);
    const float run = c.rigidbody->velocity().z;
    // In the walled case this shows that the wall had not yet slowed the run, so the zero speed
    // read right after Jump was set by the jump itself.
    ASSERT_GT(run, 3.f);
    ASSERT_TRUE(c.Jump());
    EXPECT_NEAR(c.rigidbody->velocity().z, wall ? 0.f : run, 1e-4f);
  }
}

TEST_F(CharacterTest, TheLocomotionStateFollowsTheMotor) {
  Character& c = MakeCharacter({0, 0, 0});
  // Each reading first runs 20 frames, a third of a second, so that the animator has time to leave
  // its previous state.
  const auto state = [&] {
    Frames(20);
    return c.animator->GetCurrentAnimatorStateInfo(0);
  };
  EXPECT_TRUE(state().IsName(vAnimatorStates::FreeLocomotion));
  c.Crouch();
  EXPECT_TRUE(state().IsName(vAnimatorStates::CrouchLocomotion));
  c.Crouch();
  EXPECT_TRUE(state().IsName(vAnimatorStates::FreeLocomotion));
  c.SetInput({0, 1}, nullptr);
  ASSERT_TRUE(c.Roll());
  EXPECT_TRUE(state().IsName(vAnimatorStates::Roll));
  // Lets the roll end before the character is put in the air.
  Move(c, {0, 0}, 1);
  // In the 20 frames before the reading it falls only about half a metre, so it is still well
  // above the ground.
  c.transform().setPosition({0, 5, 0});
  EXPECT_TRUE(state().IsName(vAnimatorStates::Airborne));
}

TEST_F(CharacterTest, InTheAirAPushIntoAWallDoesNotHoldTheBodyUp) {
  Box("Wall", {0, 5, 1}, {20, 10, 1});  // its face at z = 0.5
  Character& c = MakeCharacter({0, 4, 0.1f});
  int steps = 0;
  do {
    Move(c, {0, 1}, 1.f / 60);  // straight into the wall
    ++steps;
  } while (!c.isGrounded && steps < 120);
  // Guards the upper limit below: a character that counted as grounded at once would otherwise
  // pass as a quick fall.
  ASSERT_GT(steps, 30) << "it fell";
  // A free fall of 4 m lasts 0.9 s; the wall's friction against the push would stretch it by a sixth.
  EXPECT_LT(steps / 60.f, 1.f);
  Move(c, {0, 0}, 0.2f);
  EXPECT_NEAR(c.transform().position().y, 0, 0.05f);
  EXPECT_NEAR(c.transform().position().z, 0.1f, 0.01f) << "against the wall, not into it";
}

TEST_F(CharacterTest, ARollLowersTheCapsuleAsACrouchDoesUntilItEnds) {
  Character& c = MakeCharacter({0, 0, 0});
  c.SetInput({0, 1}, nullptr);
  ASSERT_TRUE(c.Roll());
  Frames(2);
  ASSERT_TRUE(c.isRolling);
  EXPECT_NEAR(c.capsule->height(), 1.8f * c.crouchHeightFactor, 1e-4f);
  EXPECT_NEAR(c.capsule->center().y, 0.9f * c.crouchHeightFactor, 1e-4f) << "its bottom stays at the feet";
  // A tenth of a second beyond the roll's duration, so that the capsule has been restored by the
  // time it is measured.
  Move(c, {0, 0}, c.rollDuration + 0.1f);
  EXPECT_FALSE(c.isRolling);
  EXPECT_NEAR(c.capsule->height(), 1.8f, 1e-4f);
  EXPECT_NEAR(c.capsule->center().y, 0.9f, 1e-4f);
}

}  // namespace
}  // namespace packages::test
