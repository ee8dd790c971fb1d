/*
 * Takes cars through parking, doors, gears, cameras, water, crashes and destruction, mostly with a
 * rider on board. Tests that need a driver start from Seated or from the camera helper, then set
 * the body's velocity or the assistant's fields and step frames so that a physics step reads them.
 * Results show in the rider's and the seat's state, in health lost or in the thrown body's
 * velocity. Tables that seat a rider build a new car for each row, so one row's crash leaves no
 * mark on the next. Where a test needs a given speed for a direct call, it sets it with no frame
 * between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Log.h"
#include "platform/packages/VehicleSceneManager.h"
#include "riding/zvRidingLinks.h"
#include "tests/riding/RidingFixture.h"

namespace com::brennix::games::test {
namespace {

using S = VehicleSeatState;
using R = VehicleRidingState;

class zvCarAssistantTest : public RidingTest<zvCarAssistant> {
 protected:
  /// A vehicle camera (inactive, and the car with inside settings, when asked) and a rider seated
  /// with its own character camera.
  zvVehicleCamera& CameraRigAndSeatedRider(bool inactive, engine::SceneObject*& characterCamera) {
    MakeVehicle();
    // Inside view settings only for a camera that starts inactive; without any the camera refuses.
    if (inactive) vehicle->insideModeData = std::make_shared<zvInsideModeData>();
    // The vehicle camera works from the seat, so the driver seat gets a pivot before the rider
    // enters.
    driver->seatList[0].cameraPivot = seatPoint;
    auto& rig = scene().CreateObject("VehicleCamera");
    auto* cam = rig.AddComponent<zvVehicleCamera>();
    cam->localCamera = scene().CreateObject("Lens", &rig.transform()).AddComponent<engine::Camera>();
    if (inactive) rig.SetActive(false);
    characterCamera = &scene().CreateObject("CharacterCamera");
    rider = &MakeRider();
    Frames(2);
    // Set before EnterVehicle, because the entry is where the two cameras are swapped.
    rider->characterCamera = characterCamera->AddComponent<engine::Camera>();
    Offer(*rider);
    rider->EnterVehicle();
    EXPECT_TRUE(RunUntil([&] { return rider->VehicleRiderState() == R::Riding; }, 3));
    return *cam;
  }
  zvVehicleRider* rider = nullptr;
  /// A wall across the car's path, 0.5 m ahead of its bumper.
  void WallAhead() {
    auto& wall = scene().CreateObject("Wall");
    const engine::Transform& car = vehicle->transform();
    // Placed from where the car is now, so turn or move the car first. The near face lies 2.9 -
    // 0.2 = 2.7 m ahead of the car's centre, within the 2.95 m the crash caster reaches.
    wall.transform().SetPositionAndRotation(car.position() + car.forward() * 2.9f + Vector3{0, 0.4f, 0}, car.rotation());
    wall.AddComponent<engine::BoxCollider>()->setSize({6, 2, 0.4f});
    // Physics learns of the new wall here, before the next step casts against it.
    engine::Physics::SyncTransforms();
  }
};

TEST_F(zvCarAssistantTest, ParkedCarHoldsItsBrakesEveryFrameWithoutControlOrEngine) {
  MakeVehicle();
  Frames(2);
  EXPECT_TRUE(vehicle->IsAvailable());
  EXPECT_FALSE(vehicle->carController->canControl());
  EXPECT_FALSE(vehicle->carController->engineRunning);
  for (int i = 0; i < 3; ++i) {
    // Cleared before each frame, so reading 1 afterwards proves that the assistant writes the
    // brakes anew and did not just set them once.
    vehicle->carController->brakeInput = 0;
    vehicle->carController->handbrakeInput = 0;
    Frames(1);
    EXPECT_EQ(vehicle->carController->brakeInput, 1.f);
    EXPECT_EQ(vehicle->carController->handbrakeInput, 1.f);
  }
}

TEST_F(zvCarAssistantTest, AutoDriveDrivesWithoutARiderAndParksAgain) {
  MakeVehicle();
  Frames(2);
  vehicle->SetVehicleController(nullptr, true, true);
  EXPECT_TRUE(vehicle->isOnAction);
  EXPECT_TRUE(vehicle->carController->canControl());
  EXPECT_TRUE(vehicle->carController->engineRunning);
  // Gears change with nobody in the driver's seat to keep in step.
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  // The axis event is queued once and the car keeps accelerating on it; it holds until another
  // value is queued.
  ASSERT_TRUE(RunUntil([&] { return vehicle->lastGear > 0; }, 20));
  vehicle->SetVehicleController(nullptr, false, true);
  EXPECT_FALSE(vehicle->isOnAction);
  EXPECT_FALSE(vehicle->carController->canControl());
  EXPECT_FALSE(vehicle->carController->engineRunning);
}

TEST_F(zvCarAssistantTest, TheDoorClicksOpenAndThumpsShut) {
  MakeVehicle();
  zvVehicleRider& r = MakeRider();
  Frames(1);
  Offer(r);
  engine::AudioMixer& mixer = engine::AudioMixer::Get();
  // The mixer is reached through a global Get, so sounds from before this entry are dropped first.
  mixer.Clear();
  // Goes straight to the vehicle and not through the rider's EnterVehicle, which leaves just the
  // door's own course to watch.
  ASSERT_TRUE(vehicle->EnterEntry(driver, r));
  ASSERT_TRUE(RunUntil([&] { return !driver->IsDoorRoutineRunning(); }, 2));
  std::vector<engine::AudioPlayRecord> doors;
  for (const engine::AudioPlayRecord& rec : mixer.records())
    if (rec.timbre == engine::AudioTimbre::Door) doors.push_back(rec);
  // ASSERT, because the lines below index both records.
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_EQ(doors[0].source, "Car");
  EXPECT_GT(doors[0].pitch, doors[1].pitch) << "a light click, then a heavy thump";
  EXPECT_GT(doors[1].time, doors[0].time);
}

TEST_F(zvCarAssistantTest, WithoutACarControllerTheAssistantStaysUnavailable) {
  engine.BeginBuild();
  auto& o = scene().CreateObject("Cart");
  o.AddComponent<engine::Rigidbody>();
  auto* a = o.AddComponent<zvCarAssistant>();
  // The cart has an entry, so what keeps it unavailable is the missing controller.
  a->entryList.push_back(std::make_shared<zvVehicleEntry>());
  engine.EndBuild();
  Frames(2);
  EXPECT_FALSE(a->IsAvailable());
  // Even a direct request without a rider does not start it.
  a->SetVehicleController(nullptr, true, true);
  EXPECT_FALSE(a->isOnAction);
  EXPECT_FALSE(a->EnterEntryCondition());
}

TEST_F(zvCarAssistantTest, CrashThresholdsAndTheThrow) {
  struct Case {
    const char* what;
    float speed;
    bool wall;
    // The rows show that speed and obstacle are both needed, and that 30 itself already counts as
    // a crash.
    bool thrown;
  } cases[] = {{"below 30 m/s", 29.9f, true, false}, {"no obstacle", 40, false, false}, {"30 m/s into a wall", 30, true, true}};
  for (const Case& c : cases) {
    zvVehicleRider& r = Seated();
    if (c.wall) WallAhead();
    rb->setIsKinematic(true);  // hold the car while the step reads its speed
    vehicle->speed = c.speed;
    int crashes = 0;
    vehicle->OnCrash.AddListener([&](engine::SceneObject*) { ++crashes; });
    // No crash can give -1, so the value tells an untouched crash speed from a recorded one.
    vehicle->crashVelocity.current = -1;  // no crash yet
    rb->setIsKinematic(false);
    // Set after the body is dynamic again, so that the step moves the car at the row's speed.
    rb->setVelocity({0, 0, c.speed});
    Frames(2);
    EXPECT_EQ(crashes > 0, c.thrown) << c.what;
    EXPECT_NEAR(vehicle->crashVelocity.current, c.thrown ? c.speed : -1.f, 0.01f) << c.what << ": the crash speed is kept";
    EXPECT_EQ(r.VehicleRiderState() == R::None, c.thrown) << c.what;
    EXPECT_EQ(DriverSeat() == S::None, c.thrown) << c.what;
  }
}

TEST_F(zvCarAssistantTest, CrashDamageScalesACopyAndNeverCompounds) {
  zvVehicleRider& r = Seated();
  auto* health = r.GetComponent<packages::vHealthController>();
  vehicle->crashDamage.damageValue = 20;
  WallAhead();
  // Two crashes at 45 m/s: each throw carries 1.5 x 20, and the setting stays 20.
  for (int crash = 1; crash <= 2; ++crash) {
    // The first crash threw the rider out, so the second round seats it again through the normal
    // entry.
    if (r.VehicleRiderState() != R::Riding) {
      rb->setIsKinematic(true);
      // The wall stays where it was built, so the car goes back to its start to have it in front
      // again.
      vehicle->transform().SetPositionAndRotation(origin + Vector3{0, 0.6f, 0}, engine::Quaternion::identity());
      engine::Physics::SyncTransforms();
      rb->setIsKinematic(false);
      Offer(r);
      r.EnterVehicle();
      ASSERT_TRUE(RunUntil([&] { return r.VehicleRiderState() == R::Riding; }, 3));
    }
    // Without this the second round would read the losses of both crashes, 60 instead of 30.
    health->ResetHealth();
    rb->setVelocity({0, 0, 45});
    Frames(2);
    EXPECT_EQ(r.VehicleRiderState(), R::None) << "crash " << crash;
    // 45 / 30 = 1.5 and 1.5 x 20 = 30. Had the first crash written 30 back into the setting, the
    // second would cost 45.
    EXPECT_EQ(health->maxHealth - health->currentHealth(), 30.f) << "crash " << crash;
    EXPECT_EQ(vehicle->crashDamage.damageValue, 20) << "crash " << crash;
  }
}

TEST_F(zvCarAssistantTest, CrashThrowTiltsUpFromTheCarsOwnForward) {
  // At yaw 0 the car's forward is the world's z; the 90 degree case tells the two apart.
  for (float yaw : {0.f, 90.f}) {
    zvVehicleRider& r = Seated();
    rb->setIsKinematic(true);
    vehicle->transform().setRotation(engine::Quaternion::Euler(0, yaw, 0));
    engine::Physics::SyncTransforms();
    rb->setIsKinematic(false);
    // After the turn, since the wall is placed along the car's forward.
    WallAhead();
    vehicle->crashRagdollForce = 10;
    // With this off the throw uses the plain force of 10, whatever the crash speed; the numbers
    // below rest on it.
    vehicle->crashForceByVelocity = false;
    Vector3 forward = vehicle->transform().forward();
    rb->setVelocity(forward * 35);
    Frames(2);
    ASSERT_EQ(r.VehicleRiderState(), R::None) << yaw;
    // 30 degrees up: 5 m/s rising (less one step of gravity), 8.66 m/s along the car's forward.
    Vector3 v = r.GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.y, 4.f) << yaw;
    // One step takes 9.81 x 0.0334 = 0.33 from the 5 m/s, which leaves about 4.67; the bounds
    // admit the throw before and after that step.
    EXPECT_LT(v.y, 5.01f) << yaw;
    EXPECT_NEAR(Vector3::Dot(Vector3{v.x, 0, v.z}, forward), 8.66f, 0.5f) << yaw;
  }
}

TEST_F(zvCarAssistantTest, OverturnedCarThrowsItsRidersOutOnce) {
  zvVehicleRider& r = Seated();
  int crashes = 0;
  vehicle->OnCrash.AddListener([&](engine::SceneObject*) { ++crashes; });
  // Kinematic, so the car stays upside down where it is and cannot roll or slide while the frames
  // run.
  rb->setIsKinematic(true);
  vehicle->transform().setRotation(engine::Quaternion::Euler(0, 0, 180));
  Frames(3);
  // The car lies overturned for three frames, yet the crash is raised once and not once a frame.
  EXPECT_EQ(crashes, 1);
  EXPECT_EQ(r.VehicleRiderState(), R::None);
  EXPECT_EQ(vehicle->speed, 0.f);
}

TEST_F(zvCarAssistantTest, LeavingNeedsASlowCarOnTheGroundOrADeadOne) {
  struct Case {
    const char* what;
    float speed;
    bool airborne, dead, allowed;
  } cases[] = {{"slow, grounded", 0.5f, false, false, true},
               {"too fast", 2, false, false, false},
               {"airborne", 0, true, false, false},
               {"airborne and dead", 0, true, true, true}};
  for (const Case& c : cases) {
    MakeVehicle();
    Frames(2);
    vehicle->useHealth = false;
    if (c.dead) vehicle->ChangeHealth(0);
    if (c.airborne) {
      // Kinematic, so the car hangs 5 m up through the 20 frames below instead of falling back to
      // the ground.
      rb->setIsKinematic(true);
      vehicle->transform().setPosition(origin + Vector3{0, 5, 0});
      engine::Physics::SyncTransforms();
    }
    Frames(20);
    // Set after the frames and read by the next call with nothing between, so the row's speed is
    // the one judged.
    vehicle->speed = c.speed;
    EXPECT_EQ(vehicle->ExitEntryCondition(), c.allowed) << c.what;
  }
}

TEST_F(zvCarAssistantTest, TooFastToLeaveWarnsInDebugMode) {
  MakeVehicle();
  Frames(2);
  vehicle->debugMode = true;
  vehicle->speed = 3;
  // The speed of 3 is judged directly, with no frame run since it was set.
  EXPECT_FALSE(vehicle->ExitEntryCondition());
  EXPECT_TRUE(engine::Log::Contains("[KTX-CarRider]The current speed exeeds the maxGetOffVehicleSpeed"));
}

TEST_F(zvCarAssistantTest, EnterEventNamesForRewardAndTrafficCars) {
  MakeVehicle();
  struct Case {
    bool reward, traffic;
    const char* name;
    const char* event;
  } cases[] = {{true, false, "Sports Car 2", "rad_E_SportsCar2"},
               {false, true, "Taxi 1", "T_S_Taxi1"},
               {false, false, "Sports Car 2", ""}};
  for (const Case& c : cases) {
    // One car serves the whole table, so both flags are written for each row and none carries
    // over.
    vehicle->isRewardVehicle = c.reward;
    vehicle->isTrafficVehicle = c.traffic;
    vehicle->object().setName(c.name);
    // The name goes into the event without its spaces, behind a prefix chosen by the flag; a car
    // with neither flag gives an empty name.
    EXPECT_EQ(vehicle->EnterEventName(), c.event);
  }
}

TEST_F(zvCarAssistantTest, CustomEnterAndExitActOnlyWithTheDoorChecker) {
  MakeVehicle();
  Frames(2);
  auto& links = zvRidingLinks::world();
  // The kinematic flag is the visible sign here: CustomEnter clears it and CustomExit sets it.
  rb->setIsKinematic(true);
  vehicle->CustomEnter();
  EXPECT_TRUE(rb->isKinematic()) << "no door checker: nothing changes";
  int enters = 0, exits = 0;
  links.doorCheckerOnEnter.Set(*vehicle, [&] { ++enters; });
  links.doorCheckerOnExit.Set(*vehicle, [&] { ++exits; });
  vehicle->CustomEnter();
  EXPECT_FALSE(rb->isKinematic());
  vehicle->CustomExit();
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  // The links are shared by the world and the callbacks refer to this test's counters, so they
  // must be gone before the test returns.
  links.doorCheckerOnEnter.Clear();
  links.doorCheckerOnExit.Clear();
}

TEST_F(zvCarAssistantTest, RefusedVehicleCameraKeepsTheCharacterCamera) {
  engine::SceneObject* own = nullptr;
  zvVehicleCamera& cam = CameraRigAndSeatedRider(false, own);
  // No mode settings on the car: the camera refuses the set-up.
  EXPECT_TRUE(own->activeSelf());
  EXPECT_EQ(cam.cameraMode, zvVehicleCamera::VehicleCameraMode::None);
}

TEST_F(zvCarAssistantTest, VehicleCameraTakesOverForTheDriverAndIsReleasedAtTheExit) {
  engine::SceneObject* own = nullptr;
  zvVehicleCamera& cam = CameraRigAndSeatedRider(true, own);
  EXPECT_TRUE(cam.object().activeSelf()) << "found although inactive";
  EXPECT_FALSE(own->activeSelf());
  EXPECT_EQ(cam.cameraMode, zvVehicleCamera::VehicleCameraMode::Inside);
  // The exit undoes the swap: the vehicle camera goes inactive and the rider's own camera comes
  // back.
  rider->ExitVehicle();
  ASSERT_TRUE(RunUntil([&] { return rider->VehicleRiderState() == R::None; }, 3));
  EXPECT_FALSE(cam.object().activeSelf());
  EXPECT_TRUE(own->activeSelf());
}

TEST_F(zvCarAssistantTest, PlayerGearChangesReachTheRider) {
  zvVehicleRider& r = Seated();
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  ASSERT_TRUE(RunUntil([&] { return vehicle->lastGear > 0; }, 20));
  // The controller answers GearUp in the animator; the rider's test controller has no such state.
  EXPECT_EQ(r.VehicleRiderState(), R::GearUp);
}

TEST_F(zvCarAssistantTest, GearChangesOfAPlayerAndOfAnAIDriverReachTheirRider) {
  struct Change {
    int gear;
    R state;
  };
  struct Case {
    bool player;
    std::vector<Change> expected;
  } cases[] = {
      {true, {{1, R::GearUp}, {0, R::GearDown}, {-1, R::GearDown}, {0, R::GearUp}}},
      {false, {{1, R::GearUp}, {0, R::GearDown}, {-1, R::RidingReverse}, {0, R::Riding}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player ? "player" : "AI driver");
    zvVehicleRider& r = Seated();
    // Changed once the rider is seated, so both rows enter the car in the same way.
    r.isPlayer = c.player;
    std::vector<Change> seen;
    // Holds the axis at one value until the wanted gear is reached and notes each gear change with
    // the rider's state at that moment. It leans on RunUntil asking its condition after each
    // frame.
    auto drive = [&](float vertical, int untilGear) {
      engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = vertical});
      int last = vehicle->lastGear;
      return RunUntil(
          [&] {
            // RunUntil asks once more at the end; since last has been updated by then, that call
            // records nothing twice.
            if (vehicle->lastGear != last) {
              last = vehicle->lastGear;
              seen.push_back({last, r.VehicleRiderState()});
              // The rider's controller would play the shift and return to riding.
              if (r.VehicleRiderState() == R::GearUp || r.VehicleRiderState() == R::GearDown)
                r.VehicleRiderState(R::Riding);
            }
            return last == untilGear;
          },
          20);
    };
    ASSERT_TRUE(drive(1, 1));
    // Going from 1 to -1 passes through 0, so this drive adds two changes and the three drives
    // make four.
    ASSERT_TRUE(drive(-1, -1));
    ASSERT_TRUE(drive(1, 0));
    // ASSERT, because the loop indexes the expected list by the recorded one.
    ASSERT_EQ(seen.size(), c.expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].gear, c.expected[i].gear) << i;
      EXPECT_EQ(seen[i].state, c.expected[i].state) << i;
    }
  }
}

TEST_F(zvCarAssistantTest, AParkedCarIsFrozenOnlyOnceItHasStopped) {
  MakeVehicle();
  Frames(2);
  vehicle->useFreeze = true;
  vehicle->SetVehicleController(nullptr, true, true);
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 1});
  ASSERT_TRUE(RunUntil([&] { return rb->velocity().magnitude() > 5; }, 10));
  engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = "Vertical", .value = 0});
  // The accelerator is let go first, so the car rolls out under its parking brakes.
  vehicle->SetVehicleController(nullptr, false, true);
  Frames(3);
  EXPECT_GT(rb->velocity().magnitude(), 0.5f) << "still rolling to a stop";
  EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints::None);
  // The freeze waits for the body to stop. Freezing at the moment of parking would halt a car
  // moving at over 5 m/s dead.
  ASSERT_TRUE(RunUntil([&] { return rb->constraints() == engine::RigidbodyConstraints::FreezeAll; }, 5));
  EXPECT_LT(rb->velocity().magnitude(), 0.001f) << "frozen where it stopped";
  EXPECT_FALSE(vehicle->WaitUntilStabledRoutine.running());
}

TEST_F(zvCarAssistantTest, TheWaterProbeRunsOnlyWhenAskedAndFindsWaterUnderTheSurfaceLevel) {
  struct Case {
    const char* name;
    bool useCast;
    float surfaceLevel;
    zvVehicleAssistant::WaterTriggerType type;
    bool inWater;
  } cases[] = {{"probe off", false, 2, zvVehicleAssistant::WaterTriggerType::WaterSurfaceLevel, false},
               {"under the surface", true, 2, zvVehicleAssistant::WaterTriggerType::WaterSurfaceLevel, true},
               {"above the surface", true, 0.3f, zvVehicleAssistant::WaterTriggerType::WaterSurfaceLevel, false},
               {"water found by its trigger instead", true, 2, zvVehicleAssistant::WaterTriggerType::Trigger, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeVehicle();
    auto& water = scene().CreateObject("Water");
    water.setLayer(engine::Layers::Water);
    water.transform().setPosition(origin + Vector3{0, 0.5f, 0});
    auto* box = water.AddComponent<engine::BoxCollider>();
    box->setSize({6, 2, 8});  // its top at 1.5 m
    // As a trigger the box does not push the car out, though it overlaps the body.
    box->setIsTrigger(true);
    Frames(2);
    vehicle->waterThreshold = 1;
    vehicle->WaterSurfaceLevel(c.surfaceLevel);
    vehicle->waterCaster.useCast = c.useCast;
    vehicle->waterTriggerType = c.type;
    Frames(2);
    EXPECT_EQ(vehicle->InWater(), c.inWater);
    // The level of 2 less the water's top at 1.5 gives 0.5, with the threshold at 1. The level of
    // 0.3 lies below that top and finds no water.
    if (c.inWater) EXPECT_NEAR(vehicle->waterDistance, 0.5f, 0.01f) << "from the surface level down to the water's top";
  }
}

TEST_F(zvCarAssistantTest, ADestroyedCarThrowsItsRiderTowardsTheExitPoint) {
  MakeVehicle();  // a first car at the origin, so the one ridden stands elsewhere
  zvVehicleRider& r = Seated();
  vehicle->destroySelf = true;
  vehicle->riderBehaviourOnVehicleDestroy = zvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit;
  // Read before the damage, while the car and its points are sure to be there.
  const Vector3 seat = seatPoint->position(), out = exitPoint->position();
  packages::vDamage kill;
  kill.damageValue = 1000;
  vehicle->TakeDamage(kill);
  // No frame has run since TakeDamage, so the throw happens inside that call, and the velocity
  // read below is still free of gravity.
  ASSERT_EQ(r.VehicleRiderState(), R::None);
  const Vector3 v = r.GetComponent<engine::Rigidbody>()->velocity();
  // Height is left out. From the seat at (-0.4, 0.2) to the exit point at (-1.8, 0.4) the way is
  // (-1.4, 0.2) in x and z, or about (-0.99, 0.14) at length 1.
  const Vector3 way = Vector3{out.x - seat.x, 0, out.z - seat.z}.normalized();
  EXPECT_NEAR(v.magnitude(), r.exitRagdollForce, 0.01f);
  EXPECT_GT(Vector3::Dot(v.normalized(), way), 0.999f);
}

TEST_F(zvCarAssistantTest, EveryDestroyBehaviourLeavesThePlayerAlive) {
  using B = zvRiderBehaviourOnVehicleDestroy;
  struct Case {
    B behaviour;
    bool vehicleRemoved;
    // True unless a row says otherwise; the rows with false check the exits that have no point to
    // aim for.
    bool exitPoint = true;
  } cases[] = {{B::None, true},
               {B::DestroyAndRagdollExit, true},
               {B::DestroyAndRagdollExit, true, false},
               {B::DestroyAndInstantExit, true},
               {B::DestroyAndInstantExit, true, false},
               {B::DontDestroy, false}};
  for (const Case& c : cases) {
    zvVehicleRider& r = Seated();
    if (!c.exitPoint) driver->exitCheckPoint.reset();
    engine::Ref<zvVehicleRider> player = &r;
    // These references turn false when their object is destroyed, which the plain vehicle pointer
    // would not show.
    engine::Ref<zvCarAssistant> car = vehicle;
    // Set for the DontDestroy row as well, which shows that the behaviour overrides it and the car
    // stays.
    vehicle->destroySelf = true;
    vehicle->destroyDelay = 0.5f;
    vehicle->riderBehaviourOnVehicleDestroy = c.behaviour;
    packages::vDamage kill;
    kill.damageValue = 1000;
    vehicle->TakeDamage(kill);
    // The delay of 0.5 s is 30 frames, so 60 leave time for the removal to have happened.
    Frames(60);
    EXPECT_TRUE(player) << static_cast<int>(c.behaviour);
    EXPECT_EQ(!car, c.vehicleRemoved) << static_cast<int>(c.behaviour);
    if (c.behaviour == B::None && player) {
      // With no exit behaviour the player outlives the car but its input stays locked.
      EXPECT_TRUE(player->lockInput);
    }
    // The body belongs to the car, so it may be read only while the car still exists.
    if (car) {
      EXPECT_FALSE(rb->isKinematic());
    }
  }
}

}  // namespace
}  // namespace com::brennix::games::test
