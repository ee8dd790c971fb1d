// Twenty characters walking in circles on a flat ground, each frame of 1/60 s with physics at
// the game's 0.0334 s step: the capsule motors, their ground probes, the animators with their
// inverse-kinematics pass, the procedural poses and head tracks. Beside it the same twenty
// capsules in a Bullet world of their own, each with one ground ray a step, stepped by Bullet
// alone at the same rate. Times are per character per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vHeadTrack.h"
#include "platform/packages/vProceduralPose.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/CharacterModel.h"

#include <btBulletDynamicsCommon.h>

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.0334f;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 700;  // one whole circle: every pair and buffer has been met
constexpr float kCell = 16;         // each character circles (6.7 m across at 4 m/s) in a cell of its own

Vector3 Start(int i) { return {(i % 5) * kCell, 0, (i / 5) * kCell}; }

/// Walks its character round a circle: the move direction turns at a steady rate.
class CircleWalk : public engine::Component {
 public:
  com::brennix::games::zvThirdPersonController* character = nullptr;
  float phase = 0;
  void OnFrame() override {
    phase += 0.6f * static_cast<float>(kFrame);
    character->SetInput({std::sin(phase), std::cos(phase)}, nullptr);
  }
};

void Report(benchmark::State& state, int characters, Clock::duration elapsed, long long allocations) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["ns_per_character_frame"] =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
      (frames * characters);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_CharacterStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kStep;
  engine::SceneObject& ground = e.CreateObject("ground");
  ground.transform().setPosition({32, -0.5f, 32});
  ground.AddComponent<engine::BoxCollider>()->setSize({200, 1, 200});
  engine::SceneObject& camera = e.CreateObject("camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({24, 20, -20});
  camera.AddComponent<engine::Camera>();
  const auto controller = packages::MakeCharacterAnimatorController();
  engine::Scene& scene = e.scenes().activeScene();
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& o = e.CreateObject("walker");
    o.transform().setPosition(Start(i));
    scenes::BuildHumanoidFigure(scene, o, {{0.2f, 0.3f, 0.6f, 1}, {0.8f, 0.6f, 0.45f, 1}});
    auto* capsule = o.AddComponent<engine::CapsuleCollider>();
    capsule->setHeight(1.8f);
    capsule->setRadius(0.35f);
    capsule->setCenter({0, 0.9f, 0});
    o.AddComponent<engine::Rigidbody>()->setMass(70);
    o.AddComponent<engine::Animator>()->setController(controller);
    auto* c = o.AddComponent<com::brennix::games::zvThirdPersonController>();
    o.AddComponent<packages::vProceduralPose>();
    o.AddComponent<packages::vHeadTrack>();
    auto* walk = o.AddComponent<CircleWalk>();
    walk->character = c;
    walk->phase = static_cast<float>(i);
  }
  for (int i = 0; i < kWarmUpFrames; ++i) e.RunFrame(kFrame);
  const long long before = bench::AllocationCount();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) e.RunFrame(kFrame);
  Report(state, n, Clock::now() - start, bench::AllocationCount() - before);
}
BENCHMARK(BM_CharacterStep)->Arg(20)->Unit(benchmark::kMicrosecond);

/// The same ground and capsules without the engine; each step casts one ray under each capsule
/// and sets its walking velocity, and Bullet steps when a fixed step's worth of frames has passed.
struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape groundShape{btVector3(100, 0.5f, 100)};
  btCapsuleShape capsuleShape{0.35f, 1.1f};
  std::unique_ptr<btRigidBody> ground;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<float> phases;
  double accumulator = 0;

  explicit BareWorld(int n) {
    world.setGravity({0, -9.81f, 0});
    btRigidBody::btRigidBodyConstructionInfo g(0, nullptr, &groundShape);
    g.m_startWorldTransform.setOrigin({32, -0.5f, 32});
    ground = std::make_unique<btRigidBody>(g);
    world.addRigidBody(ground.get());
    for (int i = 0; i < n; ++i) {
      btVector3 inertia(0, 0, 0);
      btRigidBody::btRigidBodyConstructionInfo info(70, nullptr, &capsuleShape, inertia);
      const Vector3 at = Start(i);
      info.m_startWorldTransform.setOrigin({at.x, 0.9f, at.z});
      bodies.push_back(std::make_unique<btRigidBody>(info));
      bodies.back()->setAngularFactor(0);
      bodies.back()->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(bodies.back().get());
      phases.push_back(static_cast<float>(i));
    }
  }
  ~BareWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(ground.get());
  }
  void Frame() {
    accumulator += kFrame;
    while (accumulator >= kStep) {
      accumulator -= kStep;
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        btRigidBody& b = *bodies[i];
        const btVector3 from = b.getWorldTransform().getOrigin();
        const btVector3 to = from - btVector3(0, 1.5f, 0);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        world.rayTest(from, to, ray);
        phases[i] += 0.6f * kStep;
        const float vy = ray.hasHit() ? 0.f : b.getLinearVelocity().y();
        b.setLinearVelocity({2 * std::sin(phases[i]), vy, 2 * std::cos(phases[i])});
      }
      world.stepSimulation(kStep, 0);
    }
  }
};

void BM_BareCapsuleStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BareWorld bare(n);
  for (int i = 0; i < kWarmUpFrames; ++i) bare.Frame();
  const long long before = bench::AllocationCount();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) bare.Frame();
  Report(state, n, Clock::now() - start, bench::AllocationCount() - before);
}
BENCHMARK(BM_BareCapsuleStep)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
