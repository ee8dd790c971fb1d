// Cars on a flat ground among 50 static boxes: one physics step of N cars driven by the car
// controller on the engine's raycast wheels, against the same 20 cars as bare Bullet raycast
// vehicles among the same ground and boxes, stepped by Bullet alone. Times are per car per step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/packages/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.0334f;
constexpr int kWarmUp = 150;  // steps before timing: the cars are settled and turning
constexpr float kCell = 40;   // each car circles in a cell of its own

Vector3 CarStart(int i) { return {(i % 5) * kCell, 0, (i / 5) * kCell}; }

// The ground and 50 boxes on the cells' corners and edges, where circling cars brush them.
void BuildGround(engine::Engine& e) {
  engine::SceneObject& ground = e.CreateObject("ground");
  ground.transform().setPosition({80, -1, 60});
  ground.AddComponent<engine::BoxCollider>()->setSize({400, 2, 400});
  for (int i = 0; i < 50; ++i) {
    engine::SceneObject& box = e.CreateObject("box");
    box.transform().setPosition({(i % 10) * kCell / 2 - kCell / 4, 1, (i / 10) * kCell - kCell / 2});
    box.AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
  }
}

packages::CarSettings Saloon() {
  packages::CarSettings s;
  for (float z : {1.35f, -1.35f})
    for (float x : {-0.8f, 0.8f}) s.AddWheel({x, 0.5f, z}, z > 0);
  return s;
}

/// Holds a car near 40 km/h on a steady lock.
void Drive(packages::CarController& car) {
  car.steerInput = 0.5f;
  car.throttleInput = car.speed() < 40 ? 0.7f : 0.f;
}

void Report(benchmark::State& state, int cars, Clock::duration elapsed, long long allocations) {
  const double steps = static_cast<double>(state.iterations());
  state.counters["ns_per_car_step"] =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / (steps * cars);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}

void BM_CarStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kStep;
  BuildGround(e);
  std::vector<packages::CarController*> cars;
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& o = e.CreateObject("car");
    o.transform().setPosition(CarStart(i));
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->setCenter({0, 0.7f, 0});
    box->setSize({1.8f, 0.6f, 4.2f});
    auto* car = o.AddComponent<packages::CarController>();
    car->Configure(Saloon());
    car->useFuelConsumption = false;
    cars.push_back(car);
  }
  e.RunFrame(kStep);  // starts the components
  engine::PhysicsWorld& world = e.system<engine::PhysicsWorld>();
  auto step = [&] {
    for (packages::CarController* car : cars) {
      Drive(*car);
      car->OnPhysicsStep();
    }
    world.PhysicsStep(kStep);
  };
  for (int i = 0; i < kWarmUp; ++i) step();
  const long long before = bench::AllocationCount();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) step();
  Report(state, n, Clock::now() - start, bench::AllocationCount() - before);
}
BENCHMARK(BM_CarStep)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

/// The same ground, boxes and cars in a Bullet world of its own, without the engine.
struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btDefaultVehicleRaycaster raycaster{&world};
  btBoxShape groundShape{btVector3(200, 1, 200)};
  btBoxShape boxShape{btVector3(1, 1, 1)};
  btBoxShape chassisShape{btVector3(0.9f, 0.3f, 2.1f)};
  std::vector<std::unique_ptr<btRigidBody>> statics, chassis;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  explicit BareWorld(int cars) {
    world.setGravity({0, -9.81f, 0});
    AddStatic(groundShape, {80, -1, 60});
    for (int i = 0; i < 50; ++i) AddStatic(boxShape, {(i % 10) * kCell / 2 - kCell / 4, 1, (i / 10) * kCell - kCell / 2});
    for (int i = 0; i < cars; ++i) AddCar(CarStart(i));
  }
  ~BareWorld() {
    for (auto& v : vehicles) world.removeAction(v.get());
    for (auto& b : chassis) world.removeRigidBody(b.get());
    for (auto& b : statics) world.removeRigidBody(b.get());
  }
  void AddStatic(btBoxShape& shape, Vector3 at) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
    info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
    statics.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(statics.back().get());
  }
  // 1300 kg, the saloon's wheel layout; the wheels hang from just under the chassis.
  void AddCar(Vector3 at) {
    const float mass = 1300;
    btVector3 inertia;
    chassisShape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &chassisShape, inertia);
    info.m_startWorldTransform.setOrigin({at.x, 0.7f, at.z});
    chassis.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody& body = *chassis.back();
    body.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 23;
    tuning.m_suspensionCompression = 2.4f;
    tuning.m_suspensionDamping = 2.5f;
    tuning.m_frictionSlip = 1.3f;
    vehicles.push_back(std::make_unique<btRaycastVehicle>(tuning, &body, &raycaster));
    btRaycastVehicle& v = *vehicles.back();
    v.setCoordinateSystem(0, 1, 2);
    for (float z : {1.35f, -1.35f})
      for (float x : {-0.8f, 0.8f}) v.addWheel({x, -0.31f, z}, {0, -1, 0}, {-1, 0, 0}, 0.1f, 0.35f, tuning, z > 0);
    world.addAction(&v);
  }
  void Step() {
    for (auto& v : vehicles) {
      float kmh = v->getCurrentSpeedKmHour();
      for (int w : {0, 1}) v->setSteeringValue(0.25f, w);
      for (int w : {2, 3}) v->applyEngineForce(kmh < 40 ? 2500.f : 0.f, w);
    }
    world.stepSimulation(kStep, 0);
  }
};

void BM_BareRaycastVehicle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BareWorld bare(n);
  for (int i = 0; i < kWarmUp; ++i) bare.Step();
  const long long before = bench::AllocationCount();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) bare.Step();
  Report(state, n, Clock::now() - start, bench::AllocationCount() - before);
  float moved = 0;
  for (auto& b : bare.chassis) moved += b->getLinearVelocity().length();
  state.counters["mean_speed"] = moved / n;
}
BENCHMARK(BM_BareRaycastVehicle)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
