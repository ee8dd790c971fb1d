/*
 * Builds a riding scene in code and steps it, so that a test can seat a character in a car within
 * a few calls. MakeVehicle puts up a car and points the shared members at it; MakeRider then
 * places a character relative to that car's origin, and Offer hands it the car, entry and seat
 * that EnterVehicle works from. Seated runs that whole path and waits for the Riding state. A
 * second MakeVehicle moves the members on to the new car while the earlier one stays in the scene,
 * so vehicle, rb, door and the rest mean the latest car.
 */
#pragma once
// The smallest riding world: flat ground, a vehicle with a driver entry (hinged door on the
// door layer, seat, exit point) and a passenger entry, and a character that can ride.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/packages/CarController.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vHealthController.h"
#include "riding/zvCarAssistant.h"
#include "riding/zvVehicleAssistant.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonController.h"
#include "riding/zvVehicleRider.h"
#include "riding/zvVehicleRiderShooter.h"
#include "tests/platform/engine/EngineFixture.h"

namespace com::brennix::games::test {

using engine::Vector3;

/// The package's character controller with seat states named after the animation values,
/// each leaving by exit time, and a seated loop.
inline std::shared_ptr<engine::AnimatorController> RiderController(float enterLength = 0.5f, float exitLength = 0.5f) {
  auto c = packages::MakeCharacterAnimatorController();
  using P = engine::AnimatorControllerParameterType;
  c->AddParameter("VehicleRiderState", P::Int).AddParameter("VehicleRidingMode", P::Float).AddParameter("RotationMagnitude", P::Float);
  auto& base = c->layers.front();
  auto& enter = base.AddState("Low_Enter_L", enterLength);
  enter.speedParameter = "AnimationSpeed";
  enter.transitions.push_back({.destinationState = "Driving", .conditions = {}, .hasExitTime = true, .exitTime = 1});
  base.AddState("Driving", 1).loop = true;
  auto& exit = base.AddState("Low_Exit_L", exitLength);
  exit.speedParameter = "AnimationSpeed";
  exit.transitions.push_back(
      {.destinationState = std::string(packages::vAnimatorStates::FreeLocomotion), .conditions = {}, .hasExitTime = true, .exitTime = 1});
  return c;
}

template <class Assistant = zvVehicleAssistant>
class RidingTest : public engine::test::EngineTest {
 protected:
  RidingTest() {
    // At 60 frames a second two frames last 0.0333 s, so a physics step of 0.0334 s falls due
    // about every second frame. A single frame can pass without one.
    engine.time().fixedDeltaTime = 0.0334f;
    engine::SceneObject& ground = scene().CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider>()->setSize({200, 1, 200});
    // A box 1 m high centred at -0.5 has its top at y = 0, the height at which characters are
    // placed.
    ground.transform().setPosition({0, -0.5f, 0});
  }

  /// A car facing +z, each one 20 m beside the last: body on the vehicle layer, driver door on the left (-x).
  Assistant& MakeVehicle(bool passengerEntry = false, std::string doorName = "DoorL") {
    // The counter rises after use: the first car stands at x = 0, the second at 20, the third at
    // 40.
    origin = {20.f * static_cast<float>(made++), 0, 0};
    engine.BeginBuild();
    engine::SceneObject& car = scene().CreateObject("Car");
    car.setTag("Vehicle");
    // The body box is 1 m high around this point, so its underside starts 0.1 m above the ground.
    car.transform().setPosition(origin + Vector3{0, 0.6f, 0});
    rb = car.AddComponent<engine::Rigidbody>();
    rb->setMass(1200);
    engine::SceneObject& body = scene().CreateObject("Body", &car.transform());
    body.setLayer(engine::Layers::Vehicle);
    body.AddComponent<engine::BoxCollider>()->setSize({1.8f, 1.0f, 4.0f});
    // A car assistant without a controller stays unavailable, so this branch gives it one with
    // four wheels. The flag passed with each wheel is true for the pair at z = 1.35.
    if constexpr (std::is_base_of_v<zvCarAssistant, Assistant>) {
      packages::CarSettings s;
      for (float z : {1.35f, -1.35f})
        for (float x : {-0.8f, 0.8f}) s.AddWheel({x, -0.1f, z}, z > 0);
      car.AddComponent<packages::CarController>()->Configure(s);
    }
    driver = std::make_shared<zvVehicleEntry>();
    driver->entryName = "Driver";
    driver->canDrive = true;
    door = &scene().CreateObject(doorName, &car.transform());
    door->transform().setLocalPosition({-0.95f, 0.2f, 0.6f});
    door->AddComponent<engine::BoxCollider>()->setSize({0.1f, 0.9f, 1.0f});
    driver->doorModel = door;
    driver->doorAxis = Vector3::up();
    driver->doorOpenCurve = engine::AnimationCurve::Linear(0, 0, 0.25f, -60);
    // Starts at the -60 where the opening curve ends, so the door closes from where it stands.
    driver->doorCloseCurve = engine::AnimationCurve::Linear(0, -60, 0.25f, 0);
    exitPoint = &scene().CreateObject("ExitPoint", &car.transform()).transform();
    // The -0.6 cancels the car's height and puts the point at ground level, 0.9 m out from the
    // body's side at x = -0.9. The yaw of -90 faces it away from the car.
    exitPoint->setLocalPosition({-1.8f, -0.6f, 0.4f});
    exitPoint->setLocalRotation(engine::Quaternion::Euler(0, -90, 0));
    driver->exitCheckPoint = exitPoint;
    VehicleEntrySeat seat("Driver");
    seatPoint = &scene().CreateObject("DriverSeat", &car.transform()).transform();
    seatPoint->setLocalPosition({-0.4f, 0.1f, 0.2f});
    seat.seat = seatPoint;
    seat.enterAnimation = EnterAnimation::Low_Enter_L;
    seat.exitAnimation = ExitAnimation::Low_Exit_L;
    driver->seatList.push_back(seat);
    vehicle = car.AddComponent<Assistant>();
    vehicle->entryList.push_back(driver);
    vehicle->groundCaster.origin = {0, -0.3f, 0};
    vehicle->groundCaster.halfExtents = {0.8f, 0.05f, 1.8f};
    vehicle->crashCaster.origin = {0, 0, 1.9f};
    vehicle->crashCaster.halfExtents = {0.8f, 0.3f, 0.05f};
    // The box starts with its front at z = 1.95, just inside the nose at 2.0, and a sweep of 1 m
    // takes it to 2.95.
    vehicle->crashCaster.maxDistance = 1;
    if (passengerEntry) {
      passengers = std::make_shared<zvVehicleEntry>();
      passengers->entryName = "Rear";
      passengers->doorOperationType = DoorOperation::Sliding;
      passengers->doorAxis = {0, 0, 1};
      passengers->doorOpenCurve = engine::AnimationCurve::Linear(0, 0, 0.25f, 1);
      passengers->doorCloseCurve = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
      passengers->seatList = {VehicleEntrySeat("Left"), VehicleEntrySeat("Right")};
      for (auto& s : passengers->seatList) s.seat = &scene().CreateObject(s.seatName, &car.transform()).transform();
      vehicle->entryList.push_back(passengers);
    }
    engine.EndBuild();
    // A car assistant turns available by itself in its first frames; one of another kind is
    // switched on here.
    if constexpr (!std::is_base_of_v<zvCarAssistant, Assistant>) vehicle->IsAvailable(true);
    return *vehicle;
  }

  /// A character standing at `at` beside the last car, facing `yaw`; available as a rider after the first frame.
  template <class Rider = zvVehicleRider>
  Rider& MakeRider(Vector3 at = {-2.2f, 0, 0.6f}, float yaw = 90, std::string name = "Player") {
    engine.BeginBuild();
    engine::SceneObject& man = scene().CreateObject(name);
    man.setTag("Player");
    man.setLayer(engine::Layers::Player);
    man.transform().setPosition(origin + at);
    man.transform().setRotation(engine::Quaternion::Euler(0, yaw, 0));
    packages::AddHumanoidCapsule(man, 0.3f);
    man.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
    man.AddComponent<engine::Animator>()->setController(RiderController());
    man.AddComponent<zvThirdPersonController>();
    man.AddComponent<zvShooterMeleeInput>();
    man.AddComponent<packages::vHeadTrack>();
    auto* r = man.AddComponent<Rider>();
    // Enough to reach the door from the default place: the rider stands at x = -2.2 and the door's
    // centre is at -0.95, 1.25 m away.
    r->doorCheckCaster.maxDistance = 1.5f;
    engine.EndBuild();
    return *r;
  }

  VehicleSeatState DriverSeat() const { return driver->seatList[0].seatState; }

  /// Offers the driver seat as a trigger would.
  void Offer(zvVehicleRider& r, int seat = 0) {
    // Needs a car from MakeVehicle first. The entry itself begins when the test calls
    // EnterVehicle. The index counts within the driver entry, which holds one seat here.
    r.vehicleAssistant = vehicle;
    r.vehicleEntry = driver;
    r.seatIndex = seat;
  }

  void PressKey(engine::KeyCode key) {
    engine.input().Queue({.type = engine::InputEvent::Type::KeyDown, .key = key});
    Frames(1);
    // Queued after the frame, so the release is read in the next one; step a frame before pressing
    // the same key again.
    engine.input().Queue({.type = engine::InputEvent::Type::KeyUp, .key = key});
  }

  /// A rider that entered the driver seat of a new car through its offer.
  zvVehicleRider& Seated() {
    MakeVehicle();
    zvVehicleRider& r = MakeRider();
    Frames(2);
    Offer(r);
    r.EnterVehicle();
    // EXPECT, since ASSERT needs a function that returns void: a failed entry is reported and the
    // test carries on with a rider that is not seated.
    EXPECT_TRUE(RunUntil([&] { return r.VehicleRiderState() == VehicleRidingState::Riding; }, 3));
    return r;
  }

  /// Steps until `done` holds or `seconds` pass; returns whether it held.
  template <class F>
  bool RunUntil(F done, float seconds = 5) {
    // Counts 60 frames to the second, so 3 s allows 180. The condition is asked before the first
    // frame and once more at the end, so it must bear being called twice without a frame between.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }

  Vector3 origin;
  int made = 0;
  // Plain pointers into the scene, set anew by MakeVehicle. They do not notice a destroyed car; a
  // test that destroys one keeps an engine::Ref to ask whether it is still there.
  Assistant* vehicle = nullptr;
  engine::Rigidbody* rb = nullptr;
  std::shared_ptr<zvVehicleEntry> driver, passengers;
  engine::SceneObject* door = nullptr;
  engine::Transform* exitPoint = nullptr;
  engine::Transform* seatPoint = nullptr;
};

}  // namespace com::brennix::games::test
