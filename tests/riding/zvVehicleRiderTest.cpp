/*
 * Takes a rider through a seat, from the offer to the exit, and checks rider, seat and car
 * together along the way. A test either calls Seated for a driver already in place, or builds the
 * vehicle and a rider, offers a seat and enters it. Seat and rider change in step: Enter, then
 * Occupied and Riding, then Exit, then None. Animated entries and exits take frames, while a
 * refusal, an interruption or a ragdoll exit is complete at once. A test that sets a link in
 * zvRidingLinks::world() clears it again, since the link could outlive the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/physics/Physics.h"
#include "platform/packages/VehicleSceneManager.h"
#include "platform/packages/vRagdoll.h"
#include "riding/zvMeleeCombatInput.h"
#include "riding/zvRidingLinks.h"
#include "tests/platform/packages/TestRig.h"
#include "tests/riding/RidingFixture.h"

namespace com::brennix::games::test {
namespace {

using S = VehicleSeatState;
using R = VehicleRidingState;

class zvVehicleRiderTest : public RidingTest<zvCarAssistant> {
 protected:
  engine::Rigidbody& Body(zvVehicleRider& r) { return *r.GetComponent<engine::Rigidbody>(); }
  engine::CapsuleCollider& Capsule(zvVehicleRider& r) { return *r.GetComponent<engine::CapsuleCollider>(); }
  /// Pairs of the rider's and the vehicle's colliders whose contacts are ignored.
  int IgnoredPairs(zvVehicleRider& r) {
    // A count tells a complete change from a partial one: with 3 rider and 4 car colliders, 12
    // means all pairs are ignored and 0 means contacts are back to normal.
    int n = 0;
    for (const auto& mine : r.colliders)
      for (const auto& its : vehicle->colliders) n += engine::Physics::GetIgnoreCollision(*mine, *its) ? 1 : 0;
    return n;
  }
  float Health(zvVehicleRider& r) { return r.GetComponent<packages::vHealthController>()->currentHealth(); }
};

TEST_F(zvVehicleRiderTest, WalkInDriveAndStepOutByAnimation) {
  zvVehicleRider& r = [&]() -> zvVehicleRider& {
    MakeVehicle();
    zvVehicleRider& rider = MakeRider();
    Frames(2);
    EXPECT_TRUE(rider.IsAvailable());
    Offer(rider);
    PressKey(engine::KeyCode::E);
    return rider;
  }();
  EXPECT_EQ(r.VehicleRiderState(), R::Enter);
  EXPECT_EQ(DriverSeat(), S::Enter);
  EXPECT_TRUE(r.isOnAction);
  EXPECT_TRUE(driver->IsDoorRoutineRunning());
  // A kinematic body is not moved by gravity or contacts, which would otherwise pull it away from
  // the seat point it is parented to.
  EXPECT_TRUE(Body(r).isKinematic());
  EXPECT_EQ(r.transform().parent(), seatPoint);
  const int pairs = static_cast<int>(r.colliders.size() * vehicle->colliders.size());
  // Without colliders on either side the next check would compare 0 with 0 and pass for nothing.
  ASSERT_GT(pairs, 0);
  EXPECT_EQ(IgnoredPairs(r), pairs) << "the boarding body passes through the car";
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
  EXPECT_EQ(DriverSeat(), S::Occupied);
  EXPECT_EQ(r.VehicleRidingModeState(), VehicleRidingMode::Driving);
  EXPECT_TRUE(vehicle->isOnAction);
  EXPECT_TRUE(vehicle->carController->canControl());
  EXPECT_TRUE(vehicle->carController->engineRunning);
  EXPECT_EQ(r.transform().localPosition(), Vector3::zero());
  Frames(30);
  EXPECT_EQ(Capsule(r).height(), r.ridingCapsuleColliderHeight) << "the motor leaves the seated capsule alone";
  EXPECT_EQ(Capsule(r).center(), r.ridingCapsuleColliderCenter);
  PressKey(engine::KeyCode::Q);
  EXPECT_EQ(r.VehicleRiderState(), R::Exit);
  EXPECT_EQ(DriverSeat(), S::Exit);
  EXPECT_FALSE(vehicle->carController->canControl()) << "no control while the exit plays";
  EXPECT_FALSE(vehicle->carController->engineRunning);
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::None; }, 3));
  EXPECT_EQ(DriverSeat(), S::None);
  EXPECT_FALSE(r.isOnAction);
  EXPECT_EQ(r.transform().parent(), nullptr);
  EXPECT_FALSE(Body(r).isKinematic());
  EXPECT_EQ(IgnoredPairs(r), 0) << "collisions with the car are back";
  EXPECT_EQ(Capsule(r).height(), 1.8f);
  Frames(1);
  // Height is left out: the body is dynamic again, so gravity may have moved it in the frame just
  // run.
  const Vector3 out = r.transform().position(), want = exitPoint->position();
  EXPECT_NEAR(Vector3::Distance({out.x, 0, out.z}, {want.x, 0, want.z}), 0, 0.0001f) << "stepped out onto the exit point";
  EXPECT_EQ(vehicle->carController->brakeInput, 1.f);
  EXPECT_EQ(vehicle->carController->handbrakeInput, 1.f);
  EXPECT_FALSE(vehicle->carController->engineRunning);
}

TEST_F(zvVehicleRiderTest, TheSeatedRiderGoesWhereTheSeatGoes) {
  zvVehicleRider& r = Seated();
  // Moves only the car's body: 40 frames take it 4 units along x and 2 along z and turn it to 78
  // degrees. The rider has to follow as a child of the seat point, without drifting from it.
  for (int i = 0; i < 40; ++i) {
    rb->setPosition(rb->position() + Vector3{0.1f, 0, 0.05f});
    rb->setRotation(engine::Quaternion::Euler(0, 2.f * static_cast<float>(i), 0));
    Frames(1);
  }
  EXPECT_LT(r.transform().localPosition().magnitude(), 1e-4f);
  EXPECT_LT(Vector3::Distance(r.transform().position(), seatPoint->position()), 1e-4f) << "carried with the car";
}

TEST_F(zvVehicleRiderTest, TheDoorCheckFindsTheSeatWithoutATrigger) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(3);
  EXPECT_TRUE(r.doorCheckCaster.isDetected);
  PressKey(engine::KeyCode::E);
  EXPECT_EQ(r.VehicleRiderState(), R::Enter);
  EXPECT_EQ(r.vehicleEntry, driver);
  EXPECT_EQ(DriverSeat(), S::Enter);
}

TEST_F(zvVehicleRiderTest, DeathInTheSeatKeepsTheBodySeatedWhileARagdollExitThrowsItOut) {
  struct Case {
    const char* what;
    bool killed, thrownOut;
  };
  for (const Case& c : {Case{"killed in the seat", true, false}, Case{"thrown out alive", false, true},
                        Case{"killed, then thrown out with the wreck", true, true}}) {
    SCOPED_TRACE(c.what);
    MakeVehicle();
    zvVehicleRider& r = MakeRider();
    packages::test::MakeTestRig(scene(), r.object());
    auto* ragdoll = r.object().AddComponent<packages::vRagdoll>();
    Frames(2);
    ASSERT_EQ(r.ragdoll.get(), ragdoll);
    Offer(r);
    r.EnterVehicle();
    ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
    if (c.killed) {
      packages::vDamage lethal;
      lethal.damageValue = 1000;
      r.GetComponent<packages::vHealthController>()->TakeDamage(lethal);
      Frames(5);
      EXPECT_TRUE(r.GetComponent<packages::vHealthController>()->isDead());
      EXPECT_FALSE(ragdoll->isActive()) << "the dead stay limp in the seat, not as a ragdoll";
      EXPECT_EQ(r.VehicleRiderState(), R::Riding);
      EXPECT_EQ(r.transform().parent(), seatPoint);
    }
    if (c.thrownOut) {
      // A copy, so that activeRagdoll is switched on for this exit alone and the rider's own
      // setting stays as it was.
      packages::vDamage d = r.forceExitDamage;
      d.activeRagdoll = true;
      r.ExitByRagdoll(d, Vector3{-1, 0, 0}, r.exitRagdollForce);
      EXPECT_TRUE(ragdoll->isActive());
      EXPECT_EQ(r.VehicleRiderState(), R::None);
      EXPECT_EQ(r.transform().parent(), nullptr);
    }
  }
}

// Two rules lead to the ragdoll. A blocked exit point forces it with or without
// useForceExitRagdoll, while speed forces it only with that switch on: 5 m/s throws the rider out
// in the second case and not in the third.
TEST_F(zvVehicleRiderTest, ExitChoiceBetweenAnimationAndRagdoll) {
  struct Case {
    const char* what;
    bool useForce;
    float speed;
    bool blocked;
    bool ragdoll;
  } cases[] = {
      {"still, clear", true, 0, false, false},
      {"5 m/s with a clear exit", true, 5, false, true},
      {"5 m/s without the force rule", false, 5, false, false},
      {"exit point blocked", true, 0, true, true},
      {"blocked without the force rule", false, 0, true, true},
  };
  for (const Case& c : cases) {
    zvVehicleRider& r = Seated();
    vehicle->maxExitVehicleSpeed = 10;  // the rider's own speed rule decides here
    r.useForceExitRagdoll = c.useForce;
    if (c.blocked) {
      auto& wall = scene().CreateObject("Wall");
      wall.setLayer(engine::Layers::Obstacle);
      wall.transform().setPosition(exitPoint->position() + Vector3{0, 0.8f, 0});
      wall.AddComponent<engine::BoxCollider>()->setSize({0.6f, 1.6f, 0.6f});
      // No frame runs between building the wall and the exit, so the physics has to be told of the
      // wall's new place here or the exit check could miss it.
      engine::Physics::SyncTransforms();
    }
    float before = Health(r);
    vehicle->speed = c.speed;
    r.ExitVehicle();
    EXPECT_EQ(r.VehicleRiderState(), c.ragdoll ? R::None : R::Exit) << c.what;
    EXPECT_EQ(r.hasInterrupted, c.ragdoll) << c.what;
    EXPECT_EQ(before - Health(r), c.ragdoll ? 30.f : 0.f) << c.what << ": the forced exit's damage applies";
    EXPECT_EQ(DriverSeat(), c.ragdoll ? S::None : S::Exit) << c.what;
  }
}

TEST_F(zvVehicleRiderTest, AForcedExitThrowsTheCharacterOutLimp) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  packages::test::MakeTestRig(scene(), r.object());
  auto* ragdoll = r.object().AddComponent<packages::vRagdoll>();
  Frames(2);
  Offer(r);
  r.EnterVehicle();
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
  vehicle->maxExitVehicleSpeed = 10;
  // Exactly the minimum speed, which shows that the limit itself already counts as fast enough.
  vehicle->speed = r.minForceExitVehicleSpeed;
  r.ExitVehicle();
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_TRUE(ragdoll->isActive());
}

TEST_F(zvVehicleRiderTest, TheSeatedHandsTakeTheirGoalsExceptTheRightOneDuringAShift) {
  MakeVehicle();
  auto& left = scene().CreateObject("WheelLeft", &vehicle->transform()).transform();
  auto& right = scene().CreateObject("WheelRight", &vehicle->transform()).transform();
  left.setLocalPosition({-0.6f, 0.9f, 0.6f});
  right.setLocalPosition({-0.2f, 0.9f, 0.6f});
  driver->seatList[0].ikLeftHand = &left;
  driver->seatList[0].ikRightHand = &right;
  zvVehicleRider& r = MakeRider();
  Frames(2);
  Offer(r);
  r.EnterVehicle();
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
  const engine::Animator& a = *r.GetComponent<engine::Animator>();
  using G = engine::AvatarIKGoal;
  // At weight 0 the goal has no pull and the hand follows the animation. In the two gear states
  // that goes for the right hand only; the left stays at its goal in all four.
  struct Case {
    R state;
    float rightWeight;
  } cases[] = {{R::Riding, 1}, {R::GearUp, 0}, {R::GearDown, 0}, {R::RidingReverse, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    r.VehicleRiderState(c.state);
    Frames(1);
    EXPECT_EQ(a.GetIKPositionWeight(G::LeftHand), 1.f);
    EXPECT_EQ(a.GetIKPosition(G::LeftHand), left.position());
    EXPECT_EQ(a.GetIKPositionWeight(G::RightHand), c.rightWeight);
    EXPECT_EQ(a.GetIKRotationWeight(G::RightHand), c.rightWeight);
    if (c.rightWeight > 0) EXPECT_EQ(a.GetIKPosition(G::RightHand), right.position());
  }
}

TEST_F(zvVehicleRiderTest, TheHeadTracksBodyWeightsAreOffInTheSeatAndBackAfter) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  auto* head = r.GetComponent<packages::vHeadTrack>();
  // Three different values, so that weights put back in the wrong fields would show. They are set
  // before boarding because they are what the exit has to bring back.
  head->freeBodyWeight = 0.3f;
  head->strafeBodyWeight = 0.4f;
  head->aimingBodyWeight = 0.6f;
  Frames(2);
  Offer(r);
  r.EnterVehicle();
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
  EXPECT_EQ((std::array{head->freeBodyWeight, head->strafeBodyWeight, head->aimingBodyWeight}), (std::array{0.f, 0.f, 0.f}));
  PressKey(engine::KeyCode::Q);
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::None; }, 3));
  EXPECT_EQ((std::array{head->freeBodyWeight, head->strafeBodyWeight, head->aimingBodyWeight}),
            (std::array{0.3f, 0.4f, 0.6f}));
}

TEST_F(zvVehicleRiderTest, ExitCheckWarnsOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    engine::Log::ClearRecords();
    zvVehicleRider& r = Seated();
    r.debugMode = debug;
    exitPoint->setLocalPosition({-150, -0.6f, 0.4f});  // beyond the edge of the ground
    EXPECT_FALSE(r.ExitEntryCondition(0.3f, 1.8f));
    EXPECT_EQ(engine::Log::Contains("[KTX-VehicleRider]There is no ground detected"), debug);
  }
}

TEST_F(zvVehicleRiderTest, RefusedEntryLeavesTheRiderOnFoot) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(2);
  // At zero health the car refuses the seat, although the offer is made as usual. Whatever the
  // entry had begun by then must not be left behind: a body still kinematic or parented could not
  // walk away.
  vehicle->ChangeHealth(0);
  Offer(r);
  PressKey(engine::KeyCode::E);
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_FALSE(r.isOnAction);
  EXPECT_EQ(r.transform().parent(), nullptr);
  EXPECT_FALSE(Body(r).isKinematic());
  EXPECT_EQ(DriverSeat(), S::None);
  EXPECT_EQ(packages::VehicleSceneManager::Instance().activePlayerVehicle, vehicle->carController.get())
      << "asking still registers the car";
}

// An offered seat and a door found by the rider's own cast are two ways into the same entry, and a
// dead character must be stopped on both. The seat must not be reserved either, or it would stay
// blocked for others.
TEST_F(zvVehicleRiderTest, ADeadCharacterIsRefusedAnySeat) {
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered ? "the seat offered by a trigger" : "the door found by its own check");
    MakeVehicle();
    zvVehicleRider& r = MakeRider();
    Frames(2);
    r.GetComponent<packages::vHealthController>()->ChangeHealth(0);
    if (offered) Offer(r);
    r.EnterVehicle();
    EXPECT_EQ(r.VehicleRiderState(), R::None);
    EXPECT_FALSE(r.isOnAction);
    EXPECT_EQ(r.transform().parent(), nullptr);
    EXPECT_EQ(DriverSeat(), S::None) << "not even reserved";
    EXPECT_FALSE(driver->seatList[0].rider);
  }
}

TEST_F(zvVehicleRiderTest, APassengerNeitherGetsNorTakesTheCarsControls) {
  MakeVehicle(true);
  // An animated entry or exit ends only when its animation has played, so the rear seats need
  // animations that the controller has.
  for (auto& s : passengers->seatList) {
    s.enterAnimation = EnterAnimation::Low_Enter_L;
    s.exitAnimation = ExitAnimation::Low_Exit_L;
  }
  passengers->exitCheckPoint = exitPoint;
  passengers->seatList[1].ikLeftHand = seatPoint;  // a grip the passenger's hands ignore
  zvVehicleRider& passenger = MakeRider({-2.2f, 0, 3}, 0, "Passenger");
  zvVehicleRider& driverRider = MakeRider();
  Frames(2);
  passenger.vehicleAssistant = vehicle;
  passenger.vehicleEntry = passengers;
  passenger.seatIndex = 1;
  passenger.EnterVehicle();
  ASSERT_TRUE(RunUntil([&] { return passenger.VehicleRiderState() == R::Riding; }, 3));
  EXPECT_EQ(passengers->seatList[1].seatState, S::Occupied);
  // Passengers are in Riding mode and the driver in Driving; the checks after this one show that
  // controls, engine and hand goals do not come with Riding.
  EXPECT_EQ(passenger.VehicleRidingModeState(), VehicleRidingMode::Riding);
  Frames(30);
  EXPECT_FALSE(vehicle->carController->canControl()) << "a passenger alone does not drive";
  EXPECT_EQ(passenger.GetComponent<engine::Animator>()->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.f);
  EXPECT_FALSE(vehicle->carController->engineRunning);

  Offer(driverRider);
  driverRider.EnterVehicle();
  ASSERT_TRUE(RunUntil([&] { return driverRider.VehicleRiderState() == R::Riding; }, 3));
  ASSERT_TRUE(vehicle->carController->canControl());
  // The passenger's exit must not switch off what belongs to the driver: leaving the driver's seat
  // ends control and stops the engine, leaving this one must not.
  passenger.ExitEntry(true);
  ASSERT_TRUE(RunUntil([&] { return passenger.VehicleRiderState() == R::None; }, 3));
  EXPECT_EQ(passengers->seatList[1].seatState, S::None);
  EXPECT_TRUE(vehicle->carController->canControl()) << "the driver keeps the car";
  EXPECT_TRUE(vehicle->carController->engineRunning);
  EXPECT_EQ(driverRider.VehicleRiderState(), R::Riding);
}

TEST_F(zvVehicleRiderTest, VehicleThatRefusesTheSeatLeavesNothingLocked) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(2);
  // The seat's transform is what the rider is parented to, so the car cannot take a rider without
  // it. The offer is complete otherwise, which puts the refusal inside EnterEntry.
  driver->seatList[0].seat.reset();  // a seat without its transform
  Offer(r);
  r.EnterEntry();
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_FALSE(r.isOnAction);
  EXPECT_FALSE(Body(r).isKinematic());
  EXPECT_EQ(DriverSeat(), S::None);
  EXPECT_FALSE(r.vehicleEntry) << "the offer is forgotten";
}

TEST_F(zvVehicleRiderTest, TakenSeatIsNotTakenAgainFromAnOffer) {
  MakeVehicle();
  zvVehicleRider& a = MakeRider({-2.2f, 0, 3}, 0, "A");
  zvVehicleRider& b = MakeRider({-2.2f, 0, 8}, 0, "B");  // nowhere near a door
  Frames(2);
  Offer(a);
  a.EnterVehicle();
  ASSERT_EQ(DriverSeat(), S::Enter);
  Offer(b);
  EXPECT_FALSE(b.FindEntry());
  b.EnterVehicle();
  EXPECT_EQ(driver->seatList[0].rider, &a);
  EXPECT_EQ(b.VehicleRiderState(), R::None);
}

// No timer ends an entry; the animation does. If it never plays, both states stay at Enter, and
// after 180 frames nothing has given the seat back.
TEST_F(zvVehicleRiderTest, EnterAnimationThatNeverPlaysLeavesRiderAndSeatInEnter) {
  MakeVehicle();
  driver->seatList[0].enterAnimation = EnterAnimation::Bus_Enter;  // no such state in the controller
  zvVehicleRider& r = MakeRider();
  Frames(2);
  Offer(r);
  PressKey(engine::KeyCode::E);
  Frames(180);
  EXPECT_EQ(r.VehicleRiderState(), R::Enter);
  EXPECT_EQ(DriverSeat(), S::Enter);
}

TEST_F(zvVehicleRiderTest, MultiSeatSpeedFollowsAUsableDuration) {
  struct Case {
    // The speed is 1 / duration, so a duration of 2 plays at 0.5. Zero, negative, infinite and NaN
    // durations fall back to 1: dividing by zero has no usable result, and 1 / infinity would be a
    // speed of 0, at which an animation never ends.
    float duration, speed;
  } cases[] = {{2, 0.5f}, {0, 1}, {-1, 1}, {INFINITY, 1}, {NAN, 1}};
  for (const Case& c : cases) {
    MakeVehicle(true);
    zvVehicleRider& r = MakeRider();
    Frames(2);
    for (auto& s : passengers->seatList) s.duration = c.duration;
    r.vehicleAssistant = vehicle;
    r.vehicleEntry = passengers;
    r.seatIndex = 0;
    r.EnterEntry();
    EXPECT_FLOAT_EQ(r.AnimationSpeed(), c.speed) << c.duration;
  }
}

TEST_F(zvVehicleRiderTest, InterruptedRiderKeepsTheVehicleVelocityOnADynamicBody) {
  zvVehicleRider& r = Seated();
  rb->setVelocity({12, 0, 3});
  r.Interrupt();
  EXPECT_FALSE(Body(r).isKinematic());
  EXPECT_EQ(Body(r).velocity(), (Vector3{12, 0, 3}));
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_EQ(DriverSeat(), S::None);
  EXPECT_FALSE(vehicle->isOnAction) << "the car left behind is parked again";
  Frames(1);
  EXPECT_EQ(vehicle->carController->brakeInput, 1.f);
}

TEST_F(zvVehicleRiderTest, InventoryCameraGetsBackOnlyThePoseTheSeatChanged) {
  // The first pass interrupts during the entry and the second once seated. In both the camera must
  // end with the pose and the mask it had on foot, whether or not the seat had already changed
  // them.
  for (bool seatedFirst : {false, true}) {
    MakeVehicle();
    driver->seatList[0].inventoryCameraLocalPosition = {0.1f, 0.5f, 0.2f};
    zvVehicleRider& r = MakeRider();
    auto& camObj = scene().CreateObject("InventoryCamera", &r.transform());
    camObj.transform().setLocalPosition({0, 1.6f, -2});
    r.inventoryCamera = camObj.AddComponent<engine::Camera>();
    r.inventoryCamera->cullingMask = 0x0F;
    Frames(2);
    Offer(r);
    PressKey(engine::KeyCode::E);
    ASSERT_EQ(r.VehicleRiderState(), R::Enter);
    if (seatedFirst) {
      ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
      EXPECT_EQ(camObj.transform().localPosition(), (Vector3{0.1f, 0.5f, 0.2f}));
      // Seated, the camera also shows the Vehicle layer: its bit is added to the mask by OR, and
      // the layers it already showed stay on.
      EXPECT_EQ(r.inventoryCamera->cullingMask, 0x0Fu | (1u << engine::Layers::Vehicle));
    }
    r.Interrupt();
    EXPECT_EQ(camObj.transform().localPosition(), (Vector3{0, 1.6f, -2})) << seatedFirst;
    EXPECT_EQ(r.inventoryCamera->cullingMask, 0x0Fu) << seatedFirst;
  }
}

TEST_F(zvVehicleRiderTest, InstantExitPutsTheCharacterDownOutsideNotInsideTheBody) {
  for (bool withExitPoint : {true, false}) {
    zvVehicleRider& r = Seated();
    // Without an exit point the rider is put at the vehicle's own position; with one it comes down
    // at that point's x, on the ground.
    if (!withExitPoint) driver->exitCheckPoint.reset();
    r.ExitEntry(false);
    EXPECT_EQ(r.VehicleRiderState(), R::None);
    Vector3 p = r.transform().position();
    if (withExitPoint) {
      EXPECT_NEAR(p.x, exitPoint->position().x, 1e-3);
      EXPECT_NEAR(p.y, 0, 0.05f) << "on the ground";
    } else {
      EXPECT_EQ(p, vehicle->transform().position());
    }
  }
}

TEST_F(zvVehicleRiderTest, ForcedExitWithoutExitPointOrHudThrowsStraightOut) {
  zvVehicleRider& r = Seated();
  driver->exitCheckPoint.reset();
  zvRidingLinks::world().restoreControlGroup.Clear();
  r.ExitVehicle();
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_TRUE(r.hasInterrupted);
  // With no exit point there is no sideways direction to throw along, so x and z must be exactly
  // 0. The vertical part is left open.
  Vector3 v = Body(r).velocity();
  EXPECT_EQ(v.x, 0.f);
  EXPECT_EQ(v.z, 0.f);
}

TEST_F(zvVehicleRiderTest, ExitRestoresTheHudControlGroupThroughTheWorldLink) {
  zvVehicleRider& r = Seated();
  int restored = -1;
  zvRidingLinks::world().restoreControlGroup.Set(*vehicle, [&](int i) { restored = i; });
  r.ExitVehicle();
  EXPECT_EQ(restored, 5);
  // The callback refers to a local variable, so it must be gone before the test returns; a later
  // call would write to a dead variable.
  zvRidingLinks::world().restoreControlGroup.Clear();
}

TEST_F(zvVehicleRiderTest, AWorldLinkWhoseOwnerIsDestroyedIsSkipped) {
  zvVehicleRider& r = Seated();
  engine::SceneObject& hud = scene().CreateObject("Hud");
  int calls = 0;
  auto& link = zvRidingLinks::world().restoreControlGroup;
  link.Set(*hud.AddComponent<engine::Component>(), [&](int) { ++calls; });
  ASSERT_TRUE(link.present());
  // The link depends on its owner: once that is destroyed, it counts as absent, a call returns
  // false and the callback is not run. The frame lets the destruction take effect.
  engine.Destroy(hud);
  Frames(1);
  EXPECT_FALSE(link.present());
  EXPECT_FALSE(link(5));
  r.ExitVehicle();
  EXPECT_EQ(r.VehicleRiderState(), R::Exit) << "the exit goes on without the world";
  EXPECT_EQ(calls, 0);
  link.Clear();
}

TEST_F(zvVehicleRiderTest, GearsAndDirectionOnlyFromRidingAsDriver) {
  zvVehicleRider& r = Seated();
  // The steps run on one rider, each from the state the one before left. ChangeGear(true) does
  // nothing in RidingReverse, and once ChangeGear(false) has led from Riding to GearDown, a
  // collision does not change the state either.
  struct Step {
    void (*op)(zvVehicleRider&);
    R after;
  } steps[] = {
      {[](zvVehicleRider& x) { x.ChangeRidingDirection(false); }, R::RidingReverse},
      {[](zvVehicleRider& x) { x.ChangeGear(true); }, R::RidingReverse},
      {[](zvVehicleRider& x) { x.ChangeRidingDirection(true); }, R::Riding},
      {[](zvVehicleRider& x) { x.ChangeGear(false); }, R::GearDown},
      {[](zvVehicleRider& x) { x.RidingCollision(); }, R::GearDown},
  };
  for (const Step& s : steps) {
    s.op(r);
    EXPECT_EQ(r.VehicleRiderState(), s.after);
  }
}

}  // namespace
}  // namespace com::brennix::games::test

namespace com::brennix::games::test {
namespace {

class zvVehicleRiderShooterTest : public RidingTest<zvCarAssistant> {};

TEST_F(zvVehicleRiderShooterTest, HeadTrackYawIsTheWrappedDifferenceWithinTheLimits) {
  MakeVehicle();
  auto& r = MakeRider<zvVehicleRiderShooter>({-2.2f, 0, 0.6f}, 0);
  Frames(2);
  ASSERT_TRUE(r.headTrack);
  // The difference is look minus body, wrapped to the short way round and limited to 80 either
  // side: 10 - 350 = -340, which is 20 after adding 360, while 100 - 0 = 100 is cut to 80.
  struct Case {
    float body, look, magnitude;
  } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 100, 80}, {0, -100, -80}, {90, 90, 0}};
  for (const Case& c : cases) {
    r.transform().setRotation(engine::Quaternion::Euler(0, c.body, 0));
    Vector3 head = r.transform().position() + Vector3{0, r.ridingCapsuleColliderHeight, 0};
    // Ten units ahead at the height of the seated head, so only the yaw differs. No frame runs
    // before the update, so the head track cannot move the point first.
    r.headTrack->currentLookPosition = head + engine::Quaternion::Euler(0, c.look, 0) * Vector3{0, 0, 10};
    r.UpdateHeadTrackAngle();
    EXPECT_NEAR(r.RotationMagnitude(), c.magnitude, 1e-3) << c.body << " -> " << c.look;
  }
}

TEST_F(zvVehicleRiderShooterTest, ThePlayersRiderEntersAndLeavesLikeAnyOther) {
  MakeVehicle();
  auto& r = MakeRider<zvVehicleRiderShooter>();
  Frames(2);
  Offer(r);
  PressKey(engine::KeyCode::E);
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
  ASSERT_TRUE(r.meleeCombatInput);
  // Melee input is locked in the seat and must be free again after the exit, or the character
  // could not fight on foot.
  EXPECT_TRUE(r.meleeCombatInput->lockMeleeInput);
  PressKey(engine::KeyCode::Q);
  ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::None; }, 3));
  EXPECT_FALSE(r.meleeCombatInput->lockMeleeInput);
  EXPECT_EQ(DriverSeat(), S::None);
}

}  // namespace
}  // namespace com::brennix::games::test
