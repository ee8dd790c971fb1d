// Twenty characters walking in circles on a flat ground, each frame of 1/60 s with physics at
// the game's 0.0334 s step: the capsule motors, their ground probes, the animators with their
// inverse-kinematics pass, the procedural poses and head tracks. Beside it the same twenty
// capsules in a Bullet world of their own, each with one ground ray a step, stepped by Bullet
// alone at the same rate. Times are per character per frame.
#include <cmath>
#include <vector>

#include "bench/support/WorldBench.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vHeadTrack.h"
#include "platform/packages/vProceduralPose.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/CharacterModel.h"

namespace {

using bench::kGameStep;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 700;  // one whole circle: every pair and buffer has been met
constexpr float kCell = 16;         // each character circles (6.7 m across at 4 m/s) in a cell of its own
constexpr bench::CounterNames kPerCharacterFrame{"ns_per_character_frame", "allocs_per_frame"};

Vector3 Start(int i) { return bench::GridCell(i, kCell); }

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

void BM_CharacterStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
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
    packages::AddHumanoidCapsule(o);
    o.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
    o.AddComponent<engine::Animator>()->setController(controller);
    auto* c = o.AddComponent<com::brennix::games::zvThirdPersonController>();
    o.AddComponent<packages::vProceduralPose>();
    o.AddComponent<packages::vHeadTrack>();
    auto* walk = o.AddComponent<CircleWalk>();
    walk->character = c;
    walk->phase = static_cast<float>(i);
  }
  bench::Measure(state, kPerCharacterFrame, n, kWarmUpFrames, [&] { e.RunFrame(kFrame); });
}
BENCHMARK(BM_CharacterStep)->Arg(20)->Unit(benchmark::kMicrosecond);

/// The same ground and capsules without the engine; each step casts one ray under each capsule
/// and sets its walking velocity, and Bullet steps when a fixed step's worth of frames has passed.
struct BareWorld {
  bench::BareBulletWorld bullet;
  std::vector<btRigidBody*> bodies;
  std::vector<float> phases;
  double accumulator = 0;

  explicit BareWorld(int n) {
    bullet.AddStatic(bullet.MakeShape<btBoxShape>(btVector3(100, 0.5f, 100)), {32, -0.5f, 32});
    auto& capsule = bullet.MakeShape<btCapsuleShape>(0.35f, 1.1f);
    for (int i = 0; i < n; ++i) {
      const Vector3 at = Start(i);
      btRigidBody& b = bullet.AddBody(capsule, 70, {0, 0, 0}, {at.x, 0.9f, at.z});
      b.setAngularFactor(0);
      bodies.push_back(&b);
      phases.push_back(static_cast<float>(i));
    }
  }
  void Frame() {
    accumulator += kFrame;
    while (accumulator >= kGameStep) {
      accumulator -= kGameStep;
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        btRigidBody& b = *bodies[i];
        const btVector3 from = b.getWorldTransform().getOrigin();
        const btVector3 to = from - btVector3(0, 1.5f, 0);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        bullet.world.rayTest(from, to, ray);
        phases[i] += 0.6f * kGameStep;
        const float vy = ray.hasHit() ? 0.f : b.getLinearVelocity().y();
        b.setLinearVelocity({2 * std::sin(phases[i]), vy, 2 * std::cos(phases[i])});
      }
      bullet.world.stepSimulation(kGameStep, 0);
    }
  }
};

void BM_BareCapsuleStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BareWorld bare(n);
  bench::Measure(state, kPerCharacterFrame, n, kWarmUpFrames, [&] { bare.Frame(); });
}
BENCHMARK(BM_BareCapsuleStep)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
