/*
 * Checks three small physics components against a ground slab: a ray probe, a sphere probe and a
 * push given on a particle hit. The probes are observed through the last line in the engine log,
 * and the ray probe through its object's position too. The push is triggered by calling the
 * particle callback directly, with no particles simulated.
 */
#include <gtest/gtest.h>

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/ParticleCollisionForce.h"
#include "world/RaycastFromBottom.h"
#include "world/SphereCastExample.h"

namespace world {
namespace {

using engine::Vector3;

// A ground slab on the default layer whose top is at height 0.
class ProbesTest : public engine::test::EngineTest {
 protected:
  ProbesTest() {
    engine.system<engine::PhysicsWorld>();
    engine::SceneObject& g = scene().CreateObject("Ground");
    // The slab is 1 high, so its centre at -0.5 puts the top at -0.5 + 0.5 = 0, and the heights in
    // the tables are distances above the ground.
    g.transform().setPosition({0, -0.5f, 0});
    g.AddComponent<engine::BoxCollider>()->setSize({20, 1, 20});
    Frames(1);
  }
  static constexpr uint32_t kGround = 1u << engine::Layers::Default;
  static constexpr uint32_t kWater = 1u << engine::Layers::Water;
  // Needs at least one record, and sees only the newest, so a probe's result must be the last
  // thing logged on activation.
  static const std::string& LastLine() { return engine::Log::Records().back().text; }
};

TEST_F(ProbesTest, TheRayFromTheBottomLogsWhatItHitAndStepsForwardOnAHit) {
  struct Row {
    float height;
    uint32_t mask;
    const char* line;
    // The ray reaches the ground from 0.5 but not from 1.5. A hit moves the object from z = 0 to
    // 4, and a miss leaves it in place.
    float z;
  } rows[] = {{0.5f, kGround, "Ray hit: Ground", 4},
              {1.5f, kGround, "Ray did not hit any collider in the specified layer mask.", 0},
              {0.5f, kWater, "Ray did not hit any collider in the specified layer mask.", 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    engine::SceneObject& o = scene().CreateObject("probe");
    // Kept inactive until the mask is set, because the probe does its work on activation: the
    // checks follow SetActive(true) with no frame between.
    o.SetActive(false);
    o.transform().setPosition({0, r.height, 0});
    auto* probe = o.AddComponent<RaycastFromBottom>();
    probe->layerMask = r.mask;
    o.SetActive(true);
    EXPECT_EQ(LastLine(), r.line);
    EXPECT_EQ(o.transform().position(), (Vector3{0, r.height, r.z}));
  }
}

TEST_F(ProbesTest, TheSphereCastLogsTheColliderUnderItsOrigin) {
  struct Row {
    float height;
    uint32_t mask;
    const char* line;
  } rows[] = {{1.5f, kGround, "Collider detected underneath: Ground"},
              {2.5f, kGround, "No collider detected underneath."},
              {1.5f, kWater, "No collider detected underneath."}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    engine::SceneObject& o = scene().CreateObject("probe");
    o.SetActive(false);
    engine::SceneObject& origin = scene().CreateObject("origin");
    // Only the separate origin gets the row's height, so the differing results show that the cast
    // starts there and not at the probe's own object.
    origin.transform().setPosition({0, r.height, 0});
    auto* probe = o.AddComponent<SphereCastExample>();
    probe->castOrigin = &origin.transform();
    probe->layerMask = r.mask;
    o.SetActive(true);
    EXPECT_EQ(LastLine(), r.line);
  }
}

TEST_F(ProbesTest, AParticleHitPushesARigidBodyUpwards) {
  engine::SceneObject& box = scene().CreateObject("box");
  box.transform().setPosition({0, 3, 0});
  auto* body = box.AddComponent<engine::Rigidbody>();
  body->setMass(2);
  // With gravity on, the frame below would add a downward speed to the velocity being checked.
  body->setUseGravity(false);
  engine::SceneObject& wall = scene().CreateObject("wall");
  auto* force = scene().CreateObject("sparks").AddComponent<ParticleCollisionForce>();
  Frames(1);
  force->OnParticleCollision(box);
  // The wall has no rigid body, so this call must pass without one and leave the box's velocity
  // unchanged.
  force->OnParticleCollision(wall);
  EXPECT_EQ(body->velocity(), (Vector3{0, 5, 0})) << "an impulse of 10 on 2 kg";
}

}  // namespace
}  // namespace world
