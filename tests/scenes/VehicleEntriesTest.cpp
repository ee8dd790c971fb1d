/*
 * Builds drivable vehicles, fits them with doors, seats and entry triggers, and checks that a
 * rider can use them. The fixture supplies a physics world, a ground slab and one animator
 * controller carrying the rider states. AddVehicleEntries or ParkVehicle does the fitting, and the
 * returned assistant leads to the entries, their seats and the car controller. Three tests measure
 * the fitted geometry and data; two run frames and follow the rider's state through animations and
 * queued input. Input takes effect only when frames run, so a test queues first, then steps, then
 * looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonController.h"
#include "riding/zvVehicleEntryTrigger.h"
#include "scenes/VehicleEntries.h"
#include "tests/platform/engine/EngineFixture.h"

namespace scenes {
namespace {

using com::brennix::games::VehicleRidingState;
using com::brennix::games::VehicleSeatState;
using com::brennix::games::zvCarAssistant;
using com::brennix::games::zvVehicleEntryTrigger;
using engine::Vector3;

class VehicleEntriesTest : public engine::test::EngineTest {
 protected:
  VehicleEntriesTest() {
    // At 60 frames a second, which is what RunUntil reckons with, one physics step of 0.0334 s
    // spans about two frames. A single frame may therefore pass without any physics.
    engine.time().fixedDeltaTime = 0.0334f;
    engine.system<engine::PhysicsWorld>();
    engine::SceneObject& g = scene().CreateObject("ground");
    g.transform().setPosition({0, -1, 0});
    // The slab is 2 m thick and centred at y = -1, so its top lies at y = 0, the level the exit
    // points are measured against. It reaches 1000 m each way, room enough for the long drive.
    g.AddComponent<engine::BoxCollider>()->setSize({2000, 2, 2000});
    controller = packages::MakeCharacterAnimatorController();
    AddRiderStates(*controller);
  }
  // Leaves the entries to the caller, so that a test gets the assistant, or the null that stands
  // for a bike, from AddVehicleEntries itself.
  engine::SceneObject& Vehicle(VehicleKind kind, Vector3 at) {
    engine::SceneObject& v = BuilderOf(kind)(scene(), nullptr, std::string(VehicleKindName(kind)), VehicleLook{}, VehicleBuild::Drivable);
    v.transform().setPosition(at);
    return v;
  }
  // Returns right after the frame that saw the key go down, so the caller can check the immediate
  // reaction. The release is only queued and arrives with the next frame the test runs.
  void Press(engine::KeyCode key) {
    engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = key});
    Frames(1);
    engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = key});
  }
  void Axis(const char* name, float value) {
    engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = name, .value = value});
  }
  // Tests the condition before each frame, so one that already holds costs no time, and once more
  // at the end, so success in the last frame counts. A limit of 4 seconds allows at most 240
  // frames.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  // Looks at the first layer only; a state on another layer counts as absent.
  bool HasState(std::string_view name) const {
    for (const auto& s : controller->layers.front().states)
      if (s.name == name) return true;
    return false;
  }
  std::shared_ptr<engine::AnimatorController> controller;
};

TEST_F(VehicleEntriesTest, EveryCarKindCanBeEnteredByItsDoorAndTrigger) {
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    const std::string name(VehicleKindName(kind));
    // The vehicles stay 20 m apart and are not removed, so the 3 m door ray meets only its own
    // vehicle and the triggers can be counted together after the loop.
    engine::SceneObject& v = Vehicle(kind, {20.f * k, 0, 0});
    zvCarAssistant* car = AddVehicleEntries(v, kind);
    if (kind == VehicleKind::Motorbike) {
      EXPECT_EQ(car, nullptr) << "bikes are ridden without entries";
      continue;
    }
    ASSERT_NE(car, nullptr) << name;
    EXPECT_TRUE(car->IsAvailable()) << name;
    EXPECT_GT(car->maxHealth, 0) << name;
    EXPECT_TRUE(v.CompareTag("Vehicle")) << name;
    EXPECT_GT(car->groundCaster.halfExtents.z, 0.f) << name;
    EXPECT_GT(car->crashCaster.halfExtents.x, 0.f) << name;
    ASSERT_FALSE(car->entryList.empty()) << name;
    for (const auto& e : car->entryList) {
      ASSERT_TRUE(e->doorModel) << name << " " << e->entryName;
      EXPECT_EQ(e->doorModel->layer(), engine::Layers::Door) << name;
      EXPECT_NE(e->doorModel->GetComponent<engine::BoxCollider>(), nullptr) << name << ": the door's own collider";
      ASSERT_TRUE(e->exitCheckPoint) << name;
      // The vehicle was moved after it was built and no frame has run since, so the colliders must
      // be brought to their transforms before a ray can find them.
      engine::Physics::SyncTransforms();
      engine::RaycastHit hit;
      Vector3 from = e->exitCheckPoint->position();
      Vector3 door = e->doorModel->transform().TransformPoint(e->doorModel->GetComponent<engine::BoxCollider>()->center());
      // The ray starts at the exit point's x but at the door's own height and z, and so runs
      // straight along x into the side of the unrotated vehicle. The mask lets it see the door
      // layer alone, and triggers are included so that a door collider of that sort is hit too.
      EXPECT_TRUE(engine::Physics::Raycast({from.x, door.y, door.z}, {door.x - from.x, 0, 0}, hit, 3, 1u << engine::Layers::Door,
                                           engine::QueryTriggerInteraction::Collide) &&
                  hit.collider->object().id() == e->doorModel->id())
          << name << ": the door's collider stands where the door is";
      EXPECT_NEAR(e->exitCheckPoint->position().y, 0, 0.01f) << name << ": at ground level";
      Vector3 out = e->exitCheckPoint->position() - v.transform().position();
      // Only the side matters: with the exit 1.5 m out at negative x, a forward of (-1, 0, 0)
      // gives 1.5 and passes, while one turned towards the car gives -1.5.
      EXPECT_GT(Vector3::Dot(e->exitCheckPoint->forward(), {out.x, 0, 0}), 0.f) << name << ": facing outward";
      for (const auto& seat : e->seatList) {
        EXPECT_TRUE(seat.seat) << name;
        EXPECT_TRUE(HasState(com::brennix::games::EnterAnimationName(seat.enterAnimation))) << name << " " << seat.seatName;
        EXPECT_TRUE(HasState(com::brennix::games::ExitAnimationName(seat.exitAnimation))) << name << " " << seat.seatName;
        // Where several seats share a door, each needs a path of at least two points and a time to
        // travel it. A lone seat is not held to this.
        if (e->seatList.size() > 1) {
          EXPECT_GE(seat.spline.controlPoints.size(), 2u) << name;
          EXPECT_GT(seat.duration, 0.f) << name;
        }
      }
    }
    // Comparing the two truths checks both directions: the bus must have exactly two entries and
    // no other car may have two.
    EXPECT_EQ(kind == VehicleKind::Bus, car->entryList.size() == 2) << name << ": the bus has a passenger door";
  }
  Frames(2);
  int triggers = 0;
  for (auto* t : engine.FindObjectsOfType<zvVehicleEntryTrigger>()) {
    EXPECT_TRUE(t->IsAvailable()) << t->object().name();
    EXPECT_EQ(t->object().layer(), engine::Layers::IgnoreRaycast) << t->object().name();
    ++triggers;
  }
  EXPECT_EQ(triggers, 10 + 2) << "one per seat: ten drivers and the bus's two passengers";
}

// From inside a closed box all one sees is its walls: no seat's eyes may be inside an opaque part.
TEST_F(VehicleEntriesTest, EverySeatLooksOutFromOutsideTheOpaqueParts) {
  for (int k = 0; k < kVehicleKindCount; ++k) {
    const auto kind = static_cast<VehicleKind>(k);
    engine::SceneObject& v = Vehicle(kind, {20.f * k, 0, 0});
    zvCarAssistant* car = AddVehicleEntries(v, kind);
    if (!car) continue;
    for (const auto& e : car->entryList)
      for (const auto& seat : e->seatList) {
        SCOPED_TRACE(std::string(VehicleKindName(kind)) + " " + seat.seatName);
        ASSERT_TRUE(seat.cameraPivot);
        const Vector3 eyes = seat.cameraPivot->position();
        for (auto* r : v.GetComponentsInChildren<engine::MeshRenderer>()) {
          // Parts with alpha below 1 can be seen through, so eyes may be inside them. Other shapes
          // are skipped because the test below fits boxes only.
          if (r->shape != engine::PrimitiveShape::Box || r->sharedMaterial()->color().a < 1) continue;
          // In the part's own space a box is a unit cube whatever its scale and rotation. Eyes 0.8
          // m from the centre of a 2 m wide box come out at 0.4, within the half-width of 0.5;
          // they are inside only if all three axes agree.
          const Vector3 p = r->transform().InverseTransformPoint(eyes);
          EXPECT_FALSE(std::fabs(p.x) < 0.5f && std::fabs(p.y) < 0.5f && std::fabs(p.z) < 0.5f)
              << "the eyes are inside " << r->object().name();
        }
      }
  }
}

// A car's shut door lies along its body's side and no higher: a panel standing up beside the
// glass house reads as a door left ajar.
TEST_F(VehicleEntriesTest, ACarsDoorCoversTheSideOfItsBodyAndNoMore) {
  for (VehicleKind kind : {VehicleKind::SmallCar, VehicleKind::SportsCar, VehicleKind::Suv, VehicleKind::PoliceCar}) {
    SCOPED_TRACE(std::string(VehicleKindName(kind)));
    engine::SceneObject& v = Vehicle(kind, {30.f * static_cast<float>(kind), 0, 0});
    zvCarAssistant* car = AddVehicleEntries(v, kind);
    ASSERT_NE(car, nullptr);
    const engine::Transform* chassis = v.transform().Find("Chassis");
    // The chassis is a scaled unit cube, so local y of 0.5 and -0.5 are its top and bottom faces
    // in world height.
    const float bodyTop = chassis->TransformPoint({0, 0.5f, 0}).y, bodyBottom = chassis->TransformPoint({0, -0.5f, 0}).y;
    const engine::Bounds door = v.transform().Find("DoorModelLeftPanel")->object().GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_LE(door.max().y, bodyTop + 1e-3f);
    EXPECT_GE(door.min().y, bodyBottom - 1e-3f);
    // Without this a thin strip would satisfy both limits above. For a body 0.7 m high the door
    // must be taller than 0.56 m.
    EXPECT_GT(door.size().y, 0.8f * (bodyTop - bodyBottom)) << "and covers it";
  }
}

TEST_F(VehicleEntriesTest, SeatedMovesHandBackToRidingWhenTheyEnd) {
  auto& o = scene().CreateObject("Rider");
  auto* a = o.AddComponent<engine::Animator>();
  a->setController(controller);
  a->Play("Driving");
  Frames(2);
  for (VehicleRidingState s : {VehicleRidingState::GearUp, VehicleRidingState::GearDown, VehicleRidingState::Collision}) {
    // The test never writes this value back, so the 2 expected below can only come from the move
    // ending by itself. Each pass leaves the animator in Driving, where the next one starts.
    a->SetInt("VehicleRiderState", static_cast<int>(s));
    Frames(10);
    EXPECT_NE(a->currentState(), "Driving") << static_cast<int>(s);
    Frames(60);
    EXPECT_EQ(a->GetInt("VehicleRiderState"), 2) << static_cast<int>(s);
    EXPECT_EQ(a->currentState(), "Driving") << static_cast<int>(s);
  }
}

TEST_F(VehicleEntriesTest, ThePlayerGetsInDrivesAHundredMetresAndGetsOut) {
  engine::SceneObject& v = ParkVehicle(scene(), VehicleKind::SmallCar, {0, 0, 0}, 0);
  auto* car = v.GetComponent<zvCarAssistant>();
  ASSERT_NE(car, nullptr);
  auto& seat = car->entryList.front()->seatList.front();
  engine::SceneObject& player = scene().CreateObject("Player");
  player.setTag("Player");
  player.setLayer(engine::Layers::Player);
  engine::Transform* exit = car->entryList.front()->exitCheckPoint.get();
  player.transform().setPosition(exit->position() + Vector3{-0.3f, 0, 0});
  player.transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
  packages::AddHumanoidCapsule(player, 0.3f);
  player.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
  player.AddComponent<engine::Animator>()->setController(controller);
  player.AddComponent<com::brennix::games::zvThirdPersonController>();
  player.AddComponent<com::brennix::games::zvShooterMeleeInput>();
  auto& rider = AddRider(player);
  // Half a second, or about 15 physics steps, for the body to settle and the trigger to notice the
  // player.
  Frames(30);
  ASSERT_TRUE(rider.IsAvailable());
  ASSERT_EQ(rider.vehicleAssistant, car) << "the trigger offers the driver's seat";
  Press(engine::KeyCode::E);
  EXPECT_EQ(rider.VehicleRiderState(), VehicleRidingState::Enter);
  EXPECT_EQ(seat.seatState, VehicleSeatState::Enter);
  ASSERT_TRUE(RunUntil([&] { return rider.VehicleRiderState() == VehicleRidingState::Riding; }, 4));
  EXPECT_EQ(seat.seatState, VehicleSeatState::Occupied);
  EXPECT_TRUE(car->carController->canControl());
  EXPECT_TRUE(car->carController->engineRunning);
  EXPECT_FALSE(car->entryList.front()->IsDoorRoutineRunning()) << "the door closed behind the driver";
  const Vector3 start = v.transform().position();
  Axis("Vertical", 1);
  // Measures the straight line from the start, not the path driven. The throttle was queued once
  // and is relied on to hold for up to 2400 frames.
  ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(v.transform().position(), start) >= 100; }, 40));
  EXPECT_EQ(player.transform().parent(), seat.seat.get()) << "carried in the seat";
  Axis("Vertical", 0);
  Axis("Jump", 1);
  // The handbrake is given both as an axis and as a key, and the key is kept down until the car is
  // slower than 1.
  engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = engine::KeyCode::Space});
  ASSERT_TRUE(RunUntil([&] { return car->speed < 1; }, 20)) << "stopped on the handbrake";
  engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = engine::KeyCode::Space});
  Frames(30);
  Press(engine::KeyCode::Q);
  EXPECT_EQ(rider.VehicleRiderState(), VehicleRidingState::Exit) << "an animated exit below 1 m/s";
  ASSERT_TRUE(RunUntil([&] { return rider.VehicleRiderState() == VehicleRidingState::None; }, 4));
  EXPECT_EQ(seat.seatState, VehicleSeatState::None);
  EXPECT_EQ(player.transform().parent(), nullptr);
  // The controller's inputs are read two frames after the rider has left, not in the frame the
  // state returns to None.
  Frames(2);
  EXPECT_EQ(car->carController->brakeInput, 1.f) << "parked again";
  EXPECT_EQ(car->carController->handbrakeInput, 1.f);
}

}  // namespace
}  // namespace scenes
