/*
 * Checks the character controller in a small physics scene: riding state, fall damage, walking,
 * crouching, turning and rolling. Some tests write fields such as isGrounded or heightReached and
 * call a method at once, with no frame between, so that the controller cannot overwrite them.
 * Others set up ground or an obstacle and run frames until the character has walked, fallen or
 * ridden far enough. The fall and riding tests meet in heightReached, the height from which a
 * landing is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "riding/zvVehicleAssistant.h"
#include "riding/zvVehicleRider.h"
#include "tests/riding/CharacterWorld.h"

namespace com::brennix::games::test {
namespace {

using engine::Vector3;
using VehicleType = zvVehicleAssistant::VehicleType;

TEST_F(CharacterWorld, RidingVehicleTypeIsNoneUnlessAnAvailableRiderIsOnAction) {
  zvThirdPersonController& alone = Controller(Body({0, 0, 0}, true, "Alone"));
  // Without the character input the rider has no character to carry and never becomes available.
  engine::SceneObject& body = Body({3, 0, 0}, true, "Rider");
  zvThirdPersonController& ridden = Controller(body);
  auto* rider = body.AddComponent<zvVehicleRider>();
  auto* car = scene().CreateObject("Bike").AddComponent<zvVehicleAssistant>();
  Run(0.2f);
  car->vehicleType = VehicleType::Motorcycle;
  EXPECT_FALSE(alone.IsVehicleRiderAvailable());
  EXPECT_EQ(alone.RidingVehicleType(), VehicleType::None) << "no rider";
  ASSERT_EQ(ridden.ktxVehicleRider.get(), rider) << "the rider of the same object, taken at start";
  // On action and with a vehicle, but not yet available: the type has to stay None until
  // availability is set below.
  rider->isOnAction = true;
  rider->vehicleAssistant = car;
  EXPECT_FALSE(ridden.IsVehicleRiderAvailable());
  EXPECT_FALSE(ridden.IsVehicleRiderOnAction());
  EXPECT_EQ(ridden.RidingVehicleType(), VehicleType::None) << "a rider that never became available";
  // Takes a value and sets the availability; from here on isOnAction decides the result.
  rider->IsAvailable(true);
  EXPECT_EQ(ridden.RidingVehicleType(), VehicleType::Motorcycle);
  rider->isOnAction = false;
  EXPECT_EQ(ridden.RidingVehicleType(), VehicleType::None) << "available but on foot";
}

// Heights and speeds are exact in binary, so each damage is the formula's and nothing else.
TEST_F(CharacterWorld, FallDamageIsTheTruncatedHeightAboveTheMinimumTimesTheFactor) {
  struct Case {
    const char* name;
    // Damage is (reached - landed - minHeight) * factor, cut to a whole number: (12.5 - 4.5 - 5) *
    // 10 = 30, and (8.75 - 0 - 5) * 10 = 37.5 gives 37. A landing counts from a velocity of -10
    // downwards, so -9.5 does nothing. A minimum height or a factor of 0 gives no damage.
    float reached, landed, minHeight, factor, velocity;
    bool action;
    int damage;
  } cases[] = {
      {"3 m above the minimum, factor 10", 8, 0, 5, 10, -12, false, 30},
      {"from a raised ground", 12.5f, 4.5f, 5, 10, -12, false, 30},
      {"truncated", 8.75f, 0, 5, 10, -12, false, 37},
      {"below the minimum", 4.5f, 0, 5, 10, -12, false, 0},
      {"slow landing", 8, 0, 5, 10, -9.5f, false, 0},
      {"at the velocity limit", 8, 0, 5, 10, -10, false, 30},
      {"no minimum height", 8, 0, 0, 10, -12, false, 0},
      {"factor 0", 8, 0, 5, 0, -12, false, 0},
      {"in a custom action", 8, 0, 5, 10, -12, true, 0},
  };
  zvThirdPersonController& c = Controller(Body({0, 0, 0}));
  Run(0.1f);
  std::vector<packages::vDamage> taken;
  c.onReceiveDamage.AddListener([&](const packages::vDamage& d) { taken.push_back(d); });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    taken.clear();
    // The rows share one character, so the health lost in the row before is given back first.
    c.ResetHealth();
    c.transform().setPosition({0, k.landed, 0});
    c.heightReached = k.reached;
    c.verticalVelocity = k.velocity;
    c.fallDamageFactor = k.factor;
    c.customAction = k.action;
    c.KTXCheckFallDamage(k.minHeight, -10);
    EXPECT_EQ(c.maxHealth - c.currentHealth(), static_cast<float>(k.damage));
    // A row without damage must not raise the event at all, not even with a value of 0.
    ASSERT_EQ(taken.size(), k.damage > 0 ? 1u : 0u);
    if (k.damage > 0) EXPECT_TRUE(taken[0].ignoreHitReaction);
  }
}

TEST_F(CharacterWorld, FallingFiveMetresLandsWithTheRecomputedDamage) {
  // The top is at 2.5 + 5 / 2 = 5 and the edge at z = 2, one metre ahead of the character.
  Box("Roof", {0, 2.5f, 0}, {4, 5, 4});
  zvThirdPersonController& c = Controller(Body({0, 5, 1}));
  Run(0.1f);
  // Five metres less the minimum of 2, times 10, is 30. Heights read a little off the roof or the
  // ground cut that, hence the range from 27 to 30.
  c.fallMinHeight = 2;
  c.fallMinVerticalVelocity = -5;
  c.fallDamageFactor = 10;
  // The character starts out grounded on the roof, so being grounded ends the loop only after it
  // has left the ground once.
  bool fell = false;
  for (int i = 0; i < 240 && !(fell && c.isGrounded); ++i) {
    c.SetInput({0, 0.5f}, nullptr);
    Frames(1);
    fell = fell || !c.isGrounded;
  }
  ASSERT_TRUE(fell);
  EXPECT_NEAR(c.transform().position().y, 0, 0.05f);
  const float damage = c.maxHealth - c.currentHealth();
  EXPECT_GE(damage, 27.f) << "about 3 m above the minimum, truncated";
  EXPECT_LE(damage, 30.f);
}

TEST_F(CharacterWorld, WalksTwentyMetresOnTheVerticalAxisRelativeToTheCamera) {
  zvThirdPersonController& c = Player({0, 0, 0});
  camera->mouseX = 90;  // the camera looks along +x: "Vertical" walks that way
  camera->Init();
  Axis("Vertical", 1);
  float seconds = 0;
  // Gives up after 10 simulated seconds, so a character that is stuck cannot hang the test.
  while (c.transform().position().x < 20 && seconds < 10) {
    Frames(1);
    seconds += 1.f / 60;
  }
  // Distance over speed, with 0.4 s to allow for speeding up from rest.
  EXPECT_NEAR(seconds, 20.f / c.freeSpeed.runningSpeed, 0.4f) << "at its running speed";
  EXPECT_NEAR(c.transform().position().z, 0, 0.1f);
  EXPECT_GT(c.transform().forward().x, 0.99f) << "facing the way it walks";
  EXPECT_NEAR(Vector3::Distance(camera->lookPoint(), c.transform().position()), 1.53f, 0.1f) << "the camera follows";
  Axis("Vertical", 0);
  Run(0.5f);
  EXPECT_LT(c.rigidbody->velocity().magnitude(), 0.05f) << "and stops when the axis is released";
}

TEST_F(CharacterWorld, RidingKeepsTheHighestHeightWithTheCharacterSoALongDescentIsNoFall) {
  engine::SceneObject& body = Body({0, 30, 0});
  zvThirdPersonController& c = Controller(body);
  body.AddComponent<zvThirdPersonInput>();
  auto* rider = body.AddComponent<zvVehicleRider>();
  Run(0.1f);
  ASSERT_TRUE(c.IsVehicleRiderAvailable());
  // Both limits are low, so a height of 30 kept from the start would count as a fall of 28 m above
  // the minimum. The real drop at the end is about 1 m and stays below it.
  c.fallMinHeight = 2;
  c.fallMinVerticalVelocity = -1;
  rider->isOnAction = true;  // seated: the vehicle carries the character down
  // Kinematic and without a ground check, the body stays where the loop puts it, as it would in a
  // seat.
  c.rigidbody->setIsKinematic(true);
  c.disableCheckGround = true;
  // Comes down half a metre per frame; the last position is y = 1, since 0.5 ends the loop.
  for (float y = 30; y > 0.5f; y -= 0.5f) {
    c.rigidbody->setPosition({0, y, 0});
    Frames(1);
  }
  // The stored height has to have followed the body down; otherwise it would still be about 30.
  EXPECT_NEAR(c.heightReached, 0.5f, 0.6f);
  rider->isOnAction = false;  // leaves the seat just above the ground
  // Gravity and the ground check come back together, so the short drop is judged like any other
  // landing.
  c.rigidbody->setIsKinematic(false);
  c.disableCheckGround = false;
  Run(1.f);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_EQ(c.currentHealth(), static_cast<float>(c.maxHealth)) << "no fall damage";
}

TEST_F(CharacterWorld, CrouchInputWorksOnTheGroundOnlyAndStandsWhenTheCeilingAllows) {
  // Spans y from 1.3 to 1.8 and z from 5.5 to 6.5: room enough to pass crouched, too little to
  // stand.
  Box("Beam", {0, 1.55f, 6}, {4, 0.5f, 1});
  zvThirdPersonController& c = Controller(Body({0, 0, 4}));
  Run(0.1f);
  c.isSprinting = true;
  // Crouch() toggles: this call goes down, and the next one asks to stand up.
  c.Crouch();
  EXPECT_TRUE(c.isCrouching);
  EXPECT_FALSE(c.isSprinting) << "crouching stops the sprint";
  // Stops at the middle of the beam, where the ceiling blocks standing up.
  while (c.transform().position().z < 6) {
    c.SetInput({0, 1}, nullptr);
    Frames(1);
  }
  // Without force a crouching character gets true even under the beam, so this form does not tell
  // whether there is room. The forced one looks.
  EXPECT_TRUE(c.CanExitCrouch(false)) << "already crouching, without force: allowed";
  EXPECT_FALSE(c.CanExitCrouch(true)) << "forced, the beam is found";
  c.Crouch();
  EXPECT_TRUE(c.isCrouching) << "cannot stand under the beam";
  // Crouch() is not called again: the stand-up refused under the beam is remembered and carried
  // out once there is room.
  for (int i = 0; i < 60; ++i) {
    c.SetInput({0, 1}, nullptr);
    Frames(1);
  }
  c.SetInput({}, nullptr);
  Run(0.3f);
  EXPECT_FALSE(c.isCrouching) << "clear of it, the refused stand-up happens";
  EXPECT_NEAR(c.capsule->height(), c.colliderHeightDefault, 1e-5f);

  // The flags are written by hand and the first is put back before the second is set, so each
  // refusal has a single cause.
  c.isGrounded = false;
  c.Crouch();
  EXPECT_FALSE(c.isCrouching) << "nothing in the air";
  c.isGrounded = true;
  c.customAction = true;
  c.Crouch();
  EXPECT_FALSE(c.isCrouching) << "nothing in a custom action";
}

TEST_F(CharacterWorld, RotationTowardsADirectionTakesItsYawAtOnceUnlessSkipped) {
  zvThirdPersonController& c = Controller(Body({0, 0, 0}));
  Run(0.1f);
  struct Case {
    const char* name;
    // The height part is dropped before the yaw is taken: (0, 5, -1) becomes straight back, 180
    // degrees. A direction of almost no length leaves the rotation as it was.
    Vector3 direction;
    bool airborne, jumpAndRotate, action, sliding;
    float yaw;  // expected afterwards, starting from 0
  } cases[] = {
      {"right", {1, 0, 0}, false, true, false, false, 90},
      {"climbing direction flattened", {0, 5, -1}, false, true, false, false, 180},
      {"zero keeps the facing", {0, 0, 0}, false, true, false, false, 0},
      {"tiny is zero", {1e-6f, 0, 0}, false, true, false, false, 0},
      {"airborne with jump-and-rotate", {-1, 0, 0}, true, true, false, false, -90},
      {"airborne without", {-1, 0, 0}, true, false, false, false, 0},
      {"custom action", {1, 0, 0}, false, true, true, false, 0},
      {"sliding", {1, 0, 0}, false, true, false, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each row starts at yaw 0, so a skipped turn reads as 0 and not as the yaw of the row before.
    c.rigidbody->setRotation(engine::Quaternion::identity());
    c.isGrounded = !k.airborne;
    c.jumpAndRotate = k.jumpAndRotate;
    c.customAction = k.action;
    c.isSliding = k.sliding;
    c.RotateToDirection(k.direction, false);
    const Vector3 f = c.transform().forward();
    // Yaw is measured from +z towards +x, hence atan2(x, z): (1, 0, 0) gives 90. Wrapping the
    // difference makes 180 and -180 the same angle.
    EXPECT_NEAR(engine::Mathf::WrapAngle(std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg - k.yaw), 0, 0.01f);
    EXPECT_NEAR(f.y, 0, 1e-5f) << "upright";
  }
}

TEST_F(CharacterWorld, RollNeedsGroundMovementStaminaAndNoJumpOrSlide) {
  zvThirdPersonController& c = Player({0, 0, 0});
  struct Case {
    const char* name;
    // Each row after the first spoils one condition of an allowed roll, so a wrong result points
    // at that condition. Stamina has to exceed the cost: exactly 25 is refused.
    bool grounded, moving, action, jumping, sliding, rolling;
    float stamina;
    bool allowed;
  } cases[] = {
      {"moving on the ground", true, true, false, false, false, false, 100, true},
      {"standing still", true, false, false, false, false, false, 100, false},
      {"in the air", false, true, false, false, false, false, 100, false},
      {"custom action", true, true, true, false, false, false, 100, false},
      {"jumping", true, true, false, true, false, false, 100, false},
      {"sliding", true, true, false, false, true, false, 100, false},
      {"stamina at the roll's cost", true, true, false, false, false, false, 25, false},
      {"already rolling", true, true, false, false, false, true, 100, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.isGrounded = k.grounded;
    // Movement is judged by the input vector, so it can be set here without the character walking.
    c.input = k.moving ? Vector3{0, 0, 1} : Vector3{};
    c.customAction = k.action;
    c.isJumping = k.jumping;
    c.isSliding = k.sliding;
    c.isRolling = k.rolling;
    c.currentStamina = k.stamina;
    EXPECT_EQ(input->RollConditions(), k.allowed);
  }
  c.ResetStamina();
  EXPECT_EQ(c.currentStamina, c.maxStamina);
}

}  // namespace
}  // namespace com::brennix::games::test
