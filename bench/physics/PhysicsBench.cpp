// Shape casts against a world of 1,000 static colliders, with the heap allocations each
// cast makes (through the global allocator and Bullet's own), each beside bare Bullet sweeping
// the same shape through the same colliders; and one step of 200 bodies.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BaselineRatios.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vector3;

constexpr int kColumns = 40, kRows = 25;  // 1,000 colliders, 4 m apart
constexpr float kSpacing = 4;

// Boxes, spheres and capsules in turn on a grid; each cast runs along one row at collider
// height and meets the first few colliders of that row.
void BuildCity(engine::Engine& e) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      engine::SceneObject& o = e.CreateObject("prop");
      o.transform().setPosition({c * kSpacing, 0, r * kSpacing});
      switch ((r + c) % 3) {
        case 0:
          o.AddComponent<engine::BoxCollider>()->setSize({1, 2, 1});
          break;
        case 1:
          o.AddComponent<engine::SphereCollider>();
          break;
        default:
          o.AddComponent<engine::CapsuleCollider>();
          break;
      }
    }
  engine::Physics::SyncTransforms();
}

// The same city in a bare Bullet collision world: the same shapes (exact boxes, as the engine's)
// at the same places.
struct BareCity {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  btBoxShape box{btVector3(0.5f, 1, 0.5f)};
  btSphereShape sphere{0.5f};
  btCapsuleShape capsule{0.5f, 1};
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  BareCity() {
    box.setMargin(0);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        auto o = std::make_unique<btCollisionObject>();
        btCollisionShape* shapes[] = {&box, &sphere, &capsule};
        o->setCollisionShape(shapes[(r + c) % 3]);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c * kSpacing, 0, r * kSpacing)));
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
        objects.push_back(std::move(o));
      }
    world.updateAabbs();
  }
};

// Keeps the two nearest hits, and lets Bullet skip what lies beyond the second.
struct TwoNearest : btCollisionWorld::ConvexResultCallback {
  float fractions[2] = {1, 1};
  int count = 0;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    float f = r.m_hitFraction;
    if (count < 2) ++count;
    if (f < fractions[0]) {
      fractions[1] = fractions[0];
      fractions[0] = f;
    } else if (f < fractions[1]) {
      fractions[1] = f;
    }
    if (count == 2) m_closestHitFraction = fractions[1];
    return f;
  }
};

template <class Cast>
void RunCasts(benchmark::State& state, Cast&& cast) {
  engine::Engine e;
  BuildCity(e);
  engine::RaycastHit hits[8];
  long long found = 0;
  int row = 0;
  auto next = [&] {
    Vector3 from{-3, 0, (row++ % kRows) * kSpacing};
    return cast(from, hits);
  };
  next();  // the query stack grows to its size once
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    int n = next();
    found += n;
    benchmark::DoNotOptimize(n);
  }
  const double casts = static_cast<double>(state.iterations());
  state.counters["allocs_per_cast"] = static_cast<double>(bench::AllocationCount() - before) / casts;
  state.counters["hits_per_cast"] = static_cast<double>(found) / casts;
}

// Each cast travels 10 m: past three or four colliders of its row, of which it keeps all.
constexpr float kReach = 10;

void BM_BoxCast(benchmark::State& state) {
  RunCasts(state, [](Vector3 from, std::span<engine::RaycastHit> out) {
    return engine::Physics::BoxCastAll(from, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, out, engine::Quaternion::identity(),
                                       kReach);
  });
}
BENCHMARK(BM_BoxCast)->Unit(benchmark::kNanosecond);

void BM_CapsuleCast(benchmark::State& state) {
  RunCasts(state, [](Vector3 from, std::span<engine::RaycastHit> out) {
    return engine::Physics::CapsuleCastAll(from - Vector3{0, 0.3f, 0}, from + Vector3{0, 0.3f, 0}, 0.2f, {1, 0, 0}, out,
                                           kReach);
  });
}
BENCHMARK(BM_CapsuleCast)->Unit(benchmark::kNanosecond);

void BM_SphereCast(benchmark::State& state) {
  RunCasts(state, [](Vector3 from, std::span<engine::RaycastHit> out) {
    return engine::Physics::SphereCastAll(from, 0.3f, {1, 0, 0}, out, kReach);
  });
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kNanosecond);

// Bullet's own sweep of the shape through the same colliders and along the same rows.
void RunBareSweeps(benchmark::State& state, const btConvexShape& shape, const btQuaternion& orientation) {
  BareCity city;
  long long found = 0;
  int row = 0;
  for (auto _ : state) {
    btVector3 from(-3, 0, (row++ % kRows) * kSpacing);
    TwoNearest hits;
    city.world.convexSweepTest(&shape, btTransform(orientation, from),
                               btTransform(orientation, from + btVector3(kReach, 0, 0)), hits);
    found += hits.count;
    benchmark::DoNotOptimize(hits.fractions);
  }
  state.counters["hits_per_cast"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_BareBoxSweepBaseline(benchmark::State& state) {
  btBoxShape box(btVector3(0.3f, 0.3f, 0.3f));
  box.setMargin(0);
  RunBareSweeps(state, box, btQuaternion::getIdentity());
}
BENCHMARK(BM_BareBoxSweepBaseline)->Unit(benchmark::kNanosecond);

void BM_BareCapsuleSweepBaseline(benchmark::State& state) {
  btCapsuleShape capsule(0.2f, 0.6f);  // the engine's capsule between two points 0.6 apart
  RunBareSweeps(state, capsule, btQuaternion::getIdentity());
}
BENCHMARK(BM_BareCapsuleSweepBaseline)->Unit(benchmark::kNanosecond);

void BM_BareSphereSweepBaseline(benchmark::State& state) {
  btSphereShape sphere(0.3f);
  RunBareSweeps(state, sphere, btQuaternion::getIdentity());
}
BENCHMARK(BM_BareSphereSweepBaseline)->Unit(benchmark::kNanosecond);

// Bodies dropped in a 10 x 20 grid onto the ground, timed once they have settled.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine e;
  const float dt = 1.f / 30;
  engine::SceneObject& ground = e.CreateObject("ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.AddComponent<engine::BoxCollider>()->setSize({100, 1, 100});
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& o = e.CreateObject("body");
    o.transform().setPosition({(i % 10) * 1.5f - 7, 0.5f + (i / 100) * 1.2f, ((i / 10) % 10) * 1.5f - 7});
    if (i % 2)
      o.AddComponent<engine::BoxCollider>();
    else
      o.AddComponent<engine::SphereCollider>();
    o.AddComponent<engine::Rigidbody>();
  }
  engine::PhysicsWorld& world = e.system<engine::PhysicsWorld>();
  for (int i = 0; i < 120; ++i) world.PhysicsStep(dt);
  const long long before = bench::AllocationCount();
  for (auto _ : state) world.PhysicsStep(dt);
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  static const bench::BaselinePair pairs[] = {
      {"BM_BoxCast", "BM_BareBoxSweepBaseline"},
      {"BM_CapsuleCast", "BM_BareCapsuleSweepBaseline"},
      {"BM_SphereCast", "BM_BareSphereSweepBaseline"},
  };
  return bench::RunWithRatios(argc, argv, pairs);
}
