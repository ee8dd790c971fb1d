/*
 * Shared parts of the world benchmarks: turning a timed region into counters, laying cells and
 * ground out on one grid, and owning the bodies of a bare Bullet world.
 */
#include "bench/support/WorldBench.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace bench {

void Report(benchmark::State& state, CounterNames names, int items, std::chrono::steady_clock::duration elapsed,
            long long allocations) {
  const double calls = static_cast<double>(state.iterations());
  // 1,000 calls of 20 items in 40 ms give 40,000,000 / 20,000 = 2,000 ns per item.
  state.counters[names.timePerItem] =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / (calls * items);
  state.counters[names.allocationsPerCall] = static_cast<double>(allocations) / calls;
}

// Cell 7 at size 40 is column 2, row 1: {80, 0, 40}.
engine::Vector3 GridCell(int i, float size) { return {static_cast<float>(i % 5) * size, 0, static_cast<float>(i / 5) * size}; }

Ground CarGround(int cars) {
  // Five cells a row; the rows run along z.
  const float rows = static_cast<float>((cars + 4) / 5);
  // 100 cars fill 20 rows, so the length is 1,040 and the centre's z 380: the ground runs from
  // -140 to 900, past the last row at 760.
  const float length = std::max(400.f, rows * kCarCell + 240);
  return {{80, -1, length / 2 - 140}, {400, 2, length}};
}

void BuildCarGround(engine::Engine& e, int cars) {
  const Ground g = CarGround(cars);
  engine::SceneObject& ground = e.CreateObject("ground");
  ground.transform().setPosition(g.centre);
  ground.AddComponent<engine::BoxCollider>()->setSize(g.size);
}

BareBulletWorld::BareBulletWorld() { world.setGravity({0, -9.81f, 0}); }

BareBulletWorld::~BareBulletWorld() {
  // The world holds raw pointers, and bodies_ is destroyed before it, so the bodies must leave
  // first.
  for (auto& b : bodies_) world.removeRigidBody(b.get());
}

btRigidBody& BareBulletWorld::AddStatic(btCollisionShape& shape, engine::Vector3 at) {
  // Bullet treats zero mass as static.
  return AddBody(shape, 0, {0, 0, 0}, at);
}

btRigidBody& BareBulletWorld::AddBody(btCollisionShape& shape, float mass, btVector3 inertia, engine::Vector3 at) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
  info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
  bodies_.push_back(std::make_unique<btRigidBody>(info));
  btRigidBody& body = *bodies_.back();
  // A body put to sleep would drop out of the simulation work and make later steps cheaper.
  if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&body);
  return body;
}

}  // namespace bench
