#pragma once
// What the world benchmarks share: the game's physics step, timing a step (or frame) with the
// allocations it makes, the cars' grid of cells on one ground, and a Bullet world without the
// engine for the bare comparisons.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

namespace bench {

/// The game's fixed physics step in seconds.
inline constexpr float kGameStep = 0.0334f;

/// Counter names: nanoseconds per item per call, allocations per call.
struct CounterNames {
  const char* timePerItem;
  const char* allocationsPerCall;
};

/// Sets the two counters for `calls` of something that handled `items` each time.
void Report(benchmark::State& state, CounterNames names, int items, std::chrono::steady_clock::duration elapsed,
            long long allocations);

/// Calls `step` `warmUp` times, then times it over the benchmark's iterations and reports it.
template <class Step>
void Measure(benchmark::State& state, CounterNames names, int items, int warmUp, Step step) {
  for (int i = 0; i < warmUp; ++i) step();
  const long long before = AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  Report(state, names, items, std::chrono::steady_clock::now() - start, AllocationCount() - before);
}

/// The corner of cell `i` in a grid five cells wide, `size` metres a cell.
engine::Vector3 GridCell(int i, float size);
/// Metres a car's cell: wide enough for a car circling in it.
inline constexpr float kCarCell = 40;
/// A flat ground's centre (its top at y = 0) and size.
struct Ground {
  engine::Vector3 centre;
  engine::Vector3 size;
};
/// The ground under `cars` cars' cells, with a margin round them; at least 400 m square.
Ground CarGround(int cars);
/// A static box of CarGround(cars) in the engine's world.
void BuildCarGround(engine::Engine& e, int cars);

/// A Bullet world of its own under gravity; the shapes and bodies it made go with it.
struct BareBulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  BareBulletWorld();
  ~BareBulletWorld();
  BareBulletWorld(const BareBulletWorld&) = delete;
  BareBulletWorld& operator=(const BareBulletWorld&) = delete;

  /// A shape kept until the world goes.
  template <class Shape, class... Args>
  Shape& MakeShape(Args&&... args) {
    shapes_.push_back(std::make_unique<Shape>(std::forward<Args>(args)...));
    return static_cast<Shape&>(*shapes_.back());
  }
  /// A static body of `shape` at `at`.
  btRigidBody& AddStatic(btCollisionShape& shape, engine::Vector3 at);
  /// A moving body of `mass` at `at`, never deactivated.
  btRigidBody& AddBody(btCollisionShape& shape, float mass, btVector3 inertia, engine::Vector3 at);

 private:
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace bench
