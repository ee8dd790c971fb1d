// The riding framework on the car benchmark's ground: 20 parked cars with their car assistants
// (ground cast and brake hold), 20 driven cars each with a seated rider (ground and crash casts,
// gear sync, the rider's frame and late-frame steps), and one on-foot rider's door check among
// 50 parked cars. Times are per car per physics step (per check for the door check).
#include <memory>
#include <vector>

#include "bench/support/WorldBench.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/VehicleEntries.h"

namespace {

using bench::kGameStep;
using com::brennix::games::VehicleRidingState;
using com::brennix::games::zvCarAssistant;
using com::brennix::games::zvVehicleRider;
using engine::Vector3;

// Passed to bench::Measure as the warm-up count. At the game's 0.0334 s step, 150 physics steps
// are about 5 s of game time; in the door check the count is of rider frames instead.
constexpr int kWarmUp = 150;
constexpr bench::CounterNames kPerCarStep{"ns_per_car_step", "allocs_per_step"};

// Parks car i in grid cell i and returns the assistants in that same order, which lets a caller
// pair riders with cars by index. The scene owns the cars, so the pointers last no longer than the
// engine.
std::vector<zvCarAssistant*> ParkCars(engine::Engine& e, int n) {
  std::vector<zvCarAssistant*> cars;
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& v = scenes::ParkVehicle(e.scenes().activeScene(), scenes::VehicleKind::SmallCar,
                                                bench::GridCell(i, bench::kCarCell), 0);
    cars.push_back(v.GetComponent<zvCarAssistant>());
  }
  return cars;
}

// Builds a complete on-foot player at the given place. The capsule, body, animator and input
// components go on first and AddRider comes last, on the finished figure.
zvVehicleRider& Rider(engine::Engine& e, Vector3 at, float yaw) {
  // Built on the first call and then shared by all riders in all runs, so neither the controller
  // nor its added rider states are made again for each of up to 500 riders.
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = packages::MakeCharacterAnimatorController();
    scenes::AddRiderStates(*c);
    return c;
  }();
  engine::SceneObject& man = e.CreateObject("Player");
  man.setTag("Player");
  man.setLayer(engine::Layers::Player);
  man.transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
  packages::AddHumanoidCapsule(man, 0.3f);
  man.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
  man.AddComponent<engine::Animator>()->setController(controller);
  man.AddComponent<com::brennix::games::zvThirdPersonController>();
  man.AddComponent<com::brennix::games::zvShooterMeleeInput>();
  return scenes::AddRider(man);
}

void BM_ParkedCarStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
  bench::BuildCarGround(e, n);
  std::vector<zvCarAssistant*> cars = ParkCars(e, n);
  // The engine runs one whole frame itself before the loop below takes over; from there on the
  // benchmark calls the hooks by hand and RunFrame is not used again.
  e.RunFrame(kGameStep);
  engine::PhysicsWorld& world = e.system<engine::PhysicsWorld>();
  // One step is the assistant's physics hook, the controller's physics hook and the assistant's
  // frame hook for each car, then a single world step for all of them. Dividing by n therefore
  // spreads the shared world step over the cars.
  auto step = [&] {
    for (zvCarAssistant* car : cars) {
      car->OnPhysicsStep();
      car->carController->OnPhysicsStep();
      car->OnFrame();
    }
    world.PhysicsStep(kGameStep);
  };
  bench::Measure(state, kPerCarStep, n, kWarmUp, step);
}
// The run of size 20 is named in the ratio table of WorldMain.cpp, so renaming this benchmark or
// dropping that size leaves its ratio without a figure.
BENCHMARK(BM_ParkedCarStep)->Arg(1)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RiddenCarStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
  bench::BuildCarGround(e, n);
  std::vector<zvCarAssistant*> cars = ParkCars(e, n);
  std::vector<zvVehicleRider*> riders;
  // One rider per car, pushed in car order, so riders[i] belongs to cars[i] in the loops below.
  // Each starts at the exit check point of its car's first entry.
  for (zvCarAssistant* car : cars) riders.push_back(&Rider(e, car->entryList.front()->exitCheckPoint->position(), 90));
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
  for (size_t i = 0; i < cars.size(); ++i) {
    zvVehicleRider& r = *riders[i];
    // The car, entry and seat are filled in by hand, with no key press or door check to choose
    // them, and must be set before EnterVehicle is called.
    r.vehicleAssistant = cars[i];
    r.vehicleEntry = cars[i]->entryList.front();
    r.seatIndex = 0;
    r.EnterVehicle();
  }
  // Ten seconds of game time (600 frames of 1/60 s) for the riders to get in. The wait has a fixed
  // length, so the states are checked afterwards and one unseated rider ends the run before
  // anything is timed.
  for (int i = 0; i < 600; ++i) e.RunFrame(1.0 / 60);
  for (zvVehicleRider* r : riders)
    if (r->VehicleRiderState() != VehicleRidingState::Riding) {
      state.SkipWithError("a rider did not get seated");
      return;
    }
  // The bench drives instead of the player's axes: each car circles near 40 km/h on a steady lock.
  for (zvCarAssistant* car : cars) car->carController->SetCanControl(false);
  engine::PhysicsWorld& world = e.system<engine::PhysicsWorld>();
  auto step = [&] {
    for (size_t i = 0; i < cars.size(); ++i) {
      packages::CarController& c = *cars[i]->carController;
      c.steerInput = 0.5f;
      // A plain on-off speed hold: at 39 the throttle is 0.7, at 40 it drops to 0 and the car
      // coasts, since both brakes are kept at 0. The inputs are written before the controller's
      // physics hook in the same pass.
      c.throttleInput = c.speed() < 40 ? 0.7f : 0.f;
      c.brakeInput = c.handbrakeInput = 0;
      cars[i]->OnPhysicsStep();
      cars[i]->carController->OnPhysicsStep();
      cars[i]->OnFrame();
      riders[i]->OnFrame();
      riders[i]->OnLateFrame();
    }
    world.PhysicsStep(kGameStep);
  };
  bench::Measure(state, kPerCarStep, n, kWarmUp, step);
  // Checked after the timing too: with a rider out of the seat, the figure would no longer be that
  // of a ridden car.
  for (zvVehicleRider* r : riders)
    if (r->VehicleRiderState() == VehicleRidingState::None) state.SkipWithError("a rider was thrown out");
}
BENCHMARK(BM_RiddenCarStep)->Arg(1)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DoorCheck(benchmark::State& state) {
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
  bench::BuildCarGround(e, 50);
  std::vector<zvCarAssistant*> cars = ParkCars(e, 50);
  zvVehicleRider& r = Rider(e, cars[7]->entryList.front()->exitCheckPoint->position(), 90);
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
  r.vehicleAssistant.reset();  // no trigger offer: the door probe alone decides
  // No world step runs in this loop, so the cars stay where they are and each pass repeats the
  // same check. The count of 1 makes the figure the cost of one check, and DoNotOptimize keeps the
  // compiler from dropping the result.
  bench::Measure(state, kPerCarStep, 1, kWarmUp, [&] {
    r.OnFrame();
    benchmark::DoNotOptimize(r.doorCheckCaster.isDetected);
  });
  if (!r.doorCheckCaster.isDetected) state.SkipWithError("the door probe missed the door in front of it");
}
BENCHMARK(BM_DoorCheck)->Unit(benchmark::kNanosecond);

}  // namespace
