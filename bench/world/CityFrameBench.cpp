// A frame of the open world's city ("Game"), headless on the virtual clock, with the player
// driving the home car round the home block on the roads (no pedestrians or traffic yet), beside
// the same bodies stepped by Bullet alone. Times are per frame of 1/60 s, with the heap
// allocations per frame after a warm-up in which the scene has loaded and the car got going.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bench/support/WorldBench.h"
#include "bench/world/OpenWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/packages/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvCarAssistant.h"
#include "riding/zvVehicleRider.h"
#include "world/GameManager.h"

namespace {

using com::brennix::games::VehicleRidingState;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
constexpr bench::CounterNames kPerFrame{"ns_per_frame", "allocs_per_frame"};
// The crossings round the home block, driven anticlockwise along the road lines.
constexpr std::array<Vector3, 4> kLoop{{{-60, 0, -60}, {-120, 0, -60}, {-120, 0, -120}, {-60, 0, -120}}};
constexpr float kCruiseKmh = 40, kReached = 9;

/// The player in the home car, seated; nullptr (with the reason in `why`) when that failed.
packages::CarController* SeatPlayer(engine::Engine& e, const char*& why) {
  for (int i = 0; i < 60 * 4; ++i) e.RunFrame(kFrame);  // the cover lifts, the home car is parked
  world::GameManager* gm = world::GameManager::Instance();
  engine::SceneObject* player = e.FindWithTag("Player");
  auto* car = gm && gm->tempVehicle ? gm->tempVehicle->GetComponent<com::brennix::games::zvCarAssistant>() : nullptr;
  auto* rider = player ? player->GetComponent<com::brennix::games::zvVehicleRider>() : nullptr;
  if (!car || !rider || car->entryList.empty()) {
    why = "no home car or no rider";
    return nullptr;
  }
  player->transform().setPosition(car->entryList.front()->exitCheckPoint->position());
  rider->vehicleAssistant = car;
  rider->vehicleEntry = car->entryList.front();
  rider->seatIndex = 0;
  rider->EnterVehicle();
  for (int i = 0; i < 60 * 6 && rider->VehicleRiderState() != VehicleRidingState::Riding; ++i) e.RunFrame(kFrame);
  if (rider->VehicleRiderState() != VehicleRidingState::Riding) {
    why = "the player did not get seated";
    return nullptr;
  }
  return car->carController.get();
}

/// Steers the car for the next crossing of the loop with the player's own axes, as a pad would.
class LoopDriver {
 public:
  explicit LoopDriver(engine::InputState& in) : in_(in) {}
  /// Crossings of the loop passed so far.
  int crossings() const { return crossings_; }
  void Step(const packages::CarController& car) {
    const engine::Transform& t = car.transform();
    Vector3 to = kLoop[next_] - t.position();
    to.y = 0;
    if (to.magnitude() < kReached) {
      next_ = (next_ + 1) % kLoop.size();
      ++crossings_;
    }
    const Vector3 f = t.forward();
    const float angle = std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z) * 57.2958f;
    // Whole tenths, sent only when they change: the input sees what a thumb would give.
    Send("Horizontal", std::round(std::clamp(-angle / 25.f, -1.f, 1.f) * 10) / 10, steer_);
    Send("Vertical", car.speed() < kCruiseKmh ? 0.8f : 0.f, throttle_);
  }

 private:
  void Send(const char* axis, float v, float& last) {
    if (v == last) return;
    last = v;
    in_.Queue({engine::InputEvent::Type::Axis, engine::KeyCode::None, axis, v});
  }
  engine::InputState& in_;
  size_t next_ = 0;
  int crossings_ = 0;
  float steer_ = 0, throttle_ = 0;
};

void BM_CityFrame(benchmark::State& state) {
  engine::Engine e;
  bench::StartOpenWorld(e);
  const char* why = nullptr;
  packages::CarController* car = SeatPlayer(e, why);
  if (!car) {
    state.SkipWithError(why);
    return;
  }
  LoopDriver driver(e.input());
  auto step = [&] {
    driver.Step(*car);
    e.RunFrame(kFrame);
  };
  for (int i = 0; i < 60 * 10; ++i) step();  // up to speed and round the first corners
  const int before = driver.crossings();
  bench::Measure(state, kPerFrame, 1, 0, step);
  // A car stuck against something would time an idle city: it must keep going round.
  state.counters["crossings"] = driver.crossings() - before;
  if (state.iterations() > 60 * 60 && driver.crossings() == before) state.SkipWithError("the car stopped going round");
  if (std::abs(car->transform().position().x) > 130 || std::abs(car->transform().position().z) > 130)
    state.SkipWithError("the car left the city");
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

/// The city's bodies, as the engine's world placed them, in a Bullet world of their own: each
/// static collider a static box of its bounds, each moving body one box round its colliders.
void BuildBareCity(engine::Engine& e, bench::BareBulletWorld& bullet) {
  std::map<engine::Rigidbody*, engine::Bounds> bodies;
  for (engine::Collider* c : e.FindObjectsOfType<engine::Collider>()) {
    if (!c->enabled()) continue;
    const engine::Bounds b = c->bounds();
    engine::Rigidbody* rb = c->attachedRigidbody();
    if (rb && !rb->isKinematic()) {
      auto [it, fresh] = bodies.emplace(rb, b);
      if (!fresh) it->second.Encapsulate(b);
      continue;
    }
    const Vector3 half = b.extents;
    btCollisionShape& shape = bullet.MakeShape<btBoxShape>(btVector3(half.x, half.y, half.z));
    btRigidBody& body = bullet.AddStatic(shape, b.center);
    if (c->isTrigger()) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  for (const auto& [rb, b] : bodies) {
    const Vector3 half = b.extents;
    btCollisionShape& shape = bullet.MakeShape<btBoxShape>(btVector3(half.x, half.y, half.z));
    btVector3 inertia;
    shape.calculateLocalInertia(rb->mass(), inertia);
    bullet.AddBody(shape, rb->mass(), inertia, b.center);
  }
}

void BM_BulletStepBaseline(benchmark::State& state) {
  engine::Engine e;
  bench::StartOpenWorld(e);
  const char* why = nullptr;
  if (!SeatPlayer(e, why)) {
    state.SkipWithError(why);
    return;
  }
  bench::BareBulletWorld bullet;
  BuildBareCity(e, bullet);
  state.counters["bodies"] = bullet.world.getNumCollisionObjects();
  // The game steps its physics at a fixed step inside 1/60 s frames, as Bullet's own clock does here.
  bench::Measure(state, kPerFrame, 1, 60, [&] { bullet.world.stepSimulation(kFrame, 1, bench::kGameStep); });
}
BENCHMARK(BM_BulletStepBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
