// Twenty shooter AIs, each in a block of its own, chasing a target that walks round a pillar: the
// navigation grid plans around the pillar as the target moves, the motors run their capsules, and
// within 4 m in sight the AI strafes, aims and fires in bursts. Frames of 1/60 s with physics at the
// game's 0.0334 s step, the animators, poses, head tracks and ragdoll checks included. Time is per AI
// per frame, beside BM_CharacterStep/20 of the same executable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/support/WorldBench.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vHealthController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/AICharacterTemplates.h"

namespace {

using bench::kGameStep;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 1200;  // twenty seconds: paths planned, bursts and reloads met
constexpr float kBlock = 20;

constexpr bench::CounterNames kPerAIFrame{"ns_per_ai_frame", "allocs_per_frame"};

Vector3 BlockCentre(int i) { return bench::GridCell(i, kBlock); }

/// Walks its kinematic body round a circle about `centre`.
class Circler : public engine::Component {
 public:
  Vector3 centre;
  float phase = 0;
  engine::Rigidbody* body = nullptr;
  void OnPhysicsStep() override {
    phase += 0.3f * kGameStep;
    body->MovePosition(centre + Vector3{5 * std::sin(phase), 0, 5 * std::cos(phase)});
  }
};

void BM_AIStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine e;
  e.time().fixedDeltaTime = kGameStep;
  engine::Scene& scene = e.scenes().activeScene();
  // The blocks run five a row along z; the ground and the navigation surface cover them all.
  const float length = std::max(110.f, static_cast<float>((n + 4) / 5) * kBlock + 30);
  const Vector3 middle{40, 0, length / 2 - 15};
  engine::SceneObject& ground = e.CreateObject("ground");
  ground.transform().setPosition(middle + Vector3{0, -0.5f, 0});
  ground.AddComponent<engine::BoxCollider>()->setSize({200, 1, length + 90});
  for (int i = 0; i < n; ++i) {
    const Vector3 c = BlockCentre(i);
    engine::SceneObject& pillar = e.CreateObject("pillar");
    pillar.setLayer(engine::Layers::Building);
    pillar.transform().setPosition(c + Vector3{0, 1.5f, 0});
    pillar.AddComponent<engine::BoxCollider>()->setSize({3, 3, 3});
  }
  scenes::AddNavigationSurface(scene, middle, {110, length});
  for (int i = 0; i < n; ++i) {
    const Vector3 c = BlockCentre(i);
    engine::SceneObject& target = e.CreateObject("Player");
    target.setTag("Player");
    target.setLayer(engine::Layers::Player);
    target.transform().setPosition(c + Vector3{0, 0, 5});
    packages::AddHumanoidCapsule(target);
    auto* body = target.AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    target.AddComponent<packages::vHealthController>()->maxHealth = 1 << 30;
    auto* walk = target.AddComponent<Circler>();
    walk->centre = c;
    walk->body = body;
    walk->phase = static_cast<float>(i);
    auto& ai = scenes::MakeShooterAI(scene, c + Vector3{0, 0, -6});
    ai.combatRange = 4.f;
    ai.currentTarget = &target.transform();
  }
  bench::Measure(state, kPerAIFrame, n, kWarmUpFrames, [&] { e.RunFrame(kFrame); });
}
BENCHMARK(BM_AIStep)->Arg(1)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
