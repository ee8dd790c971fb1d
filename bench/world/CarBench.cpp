// Cars on a flat ground among 50 static boxes: one physics step of N cars driven by the car
// controller on the engine's raycast wheels, against the same N cars as bare Bullet raycast
// vehicles among the same ground and boxes, stepped by Bullet alone. The bare cars' wheels find
// the ground as ours do, by the broadphase's ray walk and a slab test per box (Bullet's own
// btRayAabb); Bullet's default raycaster, a general convex ray cast per shape, is a second figure.
// Times are per car per step.
#include <memory>
#include <vector>

#include "bench/support/WorldBench.h"
#include "platform/engine/Engine.h"
#include "platform/packages/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using bench::kCarCell;
using bench::kGameStep;
using engine::Vector3;

constexpr int kWarmUp = 150;  // steps before timing: the cars are settled and turning
constexpr bench::CounterNames kPerCarStep{"ns_per_car_step", "allocs_per_step"};

// 50 boxes on the cells' corners and edges, where circling cars brush them.
Vector3 BoxAt(int i) { return {(i % 10) * kCarCell / 2 - kCarCell / 4, 1, (i / 10) * kCarCell - kCarCell / 2}; }

void BuildGround(engine::Engine& e, int cars) {
  bench::BuildCarGround(e, cars);
  for (int i = 0; i < 50; ++i) {
    engine::SceneObject& box = e.CreateObject("box");
    box.transform().setPosition(BoxAt(i));
    box.AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
  }
}

packages::CarSettings Saloon() {
  packages::CarSettings s;
  for (float z : {1.35f, -1.35f})
    for (float x : {-0.8f, 0.8f}) s.AddWheel({x, 0.5f, z}, z > 0);
  return s;
}

/// Holds a car near 40 km/h on a steady lock, on a circle that passes the boxes without touching
/// them (a new contact pair makes Bullet allocate).
void Drive(packages::CarController& car) {
  car.steerInput = 0.4f;
  car.throttleInput = car.speed() < 40 ? 0.7f : 0.f;
}

void BM_CarStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
  BuildGround(e, n);
  std::vector<packages::CarController*> cars;
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& o = e.CreateObject("car");
    o.transform().setPosition(bench::GridCell(i, kCarCell));
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->setCenter({0, 0.7f, 0});
    box->setSize({1.8f, 0.6f, 4.2f});
    auto* car = o.AddComponent<packages::CarController>();
    car->Configure(Saloon());
    car->useFuelConsumption = false;
    cars.push_back(car);
  }
  e.RunFrame(kGameStep);  // starts the components
  engine::PhysicsWorld& world = e.system<engine::PhysicsWorld>();
  auto step = [&] {
    for (packages::CarController* car : cars) {
      Drive(*car);
      car->OnPhysicsStep();
    }
    world.PhysicsStep(kGameStep);
  };
  bench::Measure(state, kPerCarStep, n, kWarmUp, step);
}
BENCHMARK(BM_CarStep)->Arg(1)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

/// A wheel's ray the way the engine's wheels cast it: the broadphase walks the tree along the
/// ray, and each box it reaches (every shape here is a box) gets the slab test in its own frame.
class SlabRaycaster : public btVehicleRaycaster {
 public:
  explicit SlabRaycaster(btCollisionWorld* world) : world_(*world) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    Walk walk(from, to);
    world_.getBroadphase()->rayTest(from, to, walk);
    if (!walk.hit) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, walk.fraction);
    result.m_hitNormalInWorld = walk.normal;
    result.m_distFraction = walk.fraction;
    const btRigidBody* body = btRigidBody::upcast(walk.hit);
    return body && body->hasContactResponse() ? const_cast<btRigidBody*>(body) : nullptr;
  }

 private:
  struct Walk : btBroadphaseRayCallback {
    Walk(const btVector3& f, const btVector3& t) : from(f), to(t) {
      btVector3 dir = (t - f).normalized();
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
      }
      m_lambda_max = dir.dot(t - f);
    }
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const btTransform& frame = o->getWorldTransform();
      const btVector3 half = static_cast<const btBoxShape*>(o->getCollisionShape())->getHalfExtentsWithMargin();
      btScalar f = fraction;
      btVector3 n;
      // A ray starting inside a box (a wheel's mount inside its own chassis) reports a zero normal: no hit.
      // The slab test's normal points into the face it crossed: the surface's is its opposite.
      if (btRayAabb(frame.invXform(from), frame.invXform(to), -half, half, f, n) && !n.fuzzyZero()) {
        fraction = f;
        normal = frame.getBasis() * -n;
        hit = o;
      }
      return true;
    }
    btVector3 from, to, normal{0, 0, 0};
    btScalar fraction = 1;
    const btCollisionObject* hit = nullptr;
  };
  btCollisionWorld& world_;
};

/// The same ground, boxes and cars in a Bullet world of its own, without the engine.
template <class Raycaster>
struct BareWorld {
  bench::BareBulletWorld bullet;
  Raycaster raycaster{&bullet.world};
  btBoxShape& chassisShape = bullet.MakeShape<btBoxShape>(btVector3(0.9f, 0.3f, 2.1f));
  std::vector<btRigidBody*> chassis;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  explicit BareWorld(int cars) {
    const bench::Ground g = bench::CarGround(cars);
    bullet.AddStatic(bullet.MakeShape<btBoxShape>(btVector3(g.size.x / 2, 1, g.size.z / 2)), g.centre);
    auto& box = bullet.MakeShape<btBoxShape>(btVector3(1, 1, 1));
    for (int i = 0; i < 50; ++i) bullet.AddStatic(box, BoxAt(i));
    for (int i = 0; i < cars; ++i) AddCar(bench::GridCell(i, kCarCell));
  }
  ~BareWorld() {
    for (auto& v : vehicles) bullet.world.removeAction(v.get());
  }
  // 1300 kg, the saloon's wheel layout; the wheels hang from just under the chassis.
  void AddCar(Vector3 at) {
    const float mass = 1300;
    btVector3 inertia;
    chassisShape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = bullet.AddBody(chassisShape, mass, inertia, {at.x, 0.7f, at.z});
    chassis.push_back(&body);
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
    bullet.world.addAction(&v);
  }
  void Step() {
    for (auto& v : vehicles) {
      float kmh = v->getCurrentSpeedKmHour();
      for (int w : {0, 1}) v->setSteeringValue(0.25f, w);
      for (int w : {2, 3}) v->applyEngineForce(kmh < 40 ? 2500.f : 0.f, w);
    }
    bullet.world.stepSimulation(kGameStep, 0);
  }
};

template <class Raycaster>
void BareVehicles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BareWorld<Raycaster> bare(n);
  bench::Measure(state, kPerCarStep, n, kWarmUp, [&] { bare.Step(); });
  float moved = 0;
  for (auto& b : bare.chassis) moved += b->getLinearVelocity().length();
  state.counters["mean_speed"] = moved / n;
}

void BM_BareRaycastVehicle(benchmark::State& state) { BareVehicles<SlabRaycaster>(state); }
BENCHMARK(BM_BareRaycastVehicle)->Arg(1)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

/// Bullet's default raycaster: a general convex ray cast against each shape the ray reaches.
void BM_BareDefaultRaycastVehicle(benchmark::State& state) { BareVehicles<btDefaultVehicleRaycaster>(state); }
BENCHMARK(BM_BareDefaultRaycastVehicle)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
