#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vAIRevive.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vShooterManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/NavigationGrid.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/engine/Camera.h"
#include "scenes/AICharacterTemplates.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/Playground.h"

namespace scenes {
namespace {

using engine::Vector3;

/// Counts the collisions its object's collider takes.
class Touches : public engine::Component {
 public:
  int count = 0;
  void OnCollisionEnter(const engine::Collision&) override { ++count; }
};

// Height is dropped, so a difference in how high two pivots sit does not count towards a range
// check.
float FlatDistance(Vector3 a, Vector3 b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class AICharactersTest : public ::testing::Test {
 protected:
  AICharactersTest() {
    // Slightly longer than two frames of 1/60 s (0.0333), so physics steps are coarser than the
    // frames the tests run.
    engine.time().fixedDeltaTime = 0.0334f;
    // Centred half a metre down and 1 m thick, so its top face is at y = 0, the height at which
    // characters are placed.
    Box("Ground", {0, -0.5f, 0}, {120, 1, 120});
  }
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 30 frames, and a product
    // just under a whole number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.RunFrame(1.0 / 60);
  }
  engine::SceneObject& Box(const char* name, Vector3 center, Vector3 size) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(center);
    o.AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }
  /// A player stand-in: a tagged capsule on a kinematic body with lots of health.
  packages::vHealthController& Target(Vector3 at) {
    engine::SceneObject& o = scene().CreateObject("Player");
    o.setTag("Player");
    o.setLayer(engine::Layers::Player);
    o.transform().setPosition(at);
    packages::AddHumanoidCapsule(o);
    // Kinematic, so contact with an attacker cannot push it away and upset the distances the tests
    // measure.
    o.AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* h = o.AddComponent<packages::vHealthController>();
    // Large enough that it outlives a test, which lets damage be read as the drop below maxHealth.
    h->maxHealth = 100000;
    return *h;
  }
  // The member shares its name with the namespace; engine::X still resolves because lookup before
  // :: ignores variables.
  engine::Engine engine;
};

TEST_F(AICharactersTest, AShooterRoutesRoundAWallToItsTargetThenFiresInBursts) {
  // Spans x from -10 to 10 and z from -0.5 to 0.5, squarely across the straight line from the
  // start at z = -8 to the target at z = 8, so the only way is round an end.
  engine::SceneObject& wall = Box("Wall", {0, 1.5f, 0}, {20, 3, 1});
  wall.setLayer(engine::Layers::Building);
  Touches* touches = wall.AddComponent<Touches>();
  AddNavigationSurface(scene(), {0, 0, 0}, {60, 60});
  const Vector3 start{1, 0, -8};
  packages::vHealthController& target = Target({-2, 0, 8});
  auto& ai = MakeShooterAI(scene(), start);
  ai.combatRange = 4.f;
  // The gap checks at the end rely on these numbers: 1 s of firing, then 2 s of pause.
  ai.ChangeShootingFrequency(1.f, 1.f, 2.f, 2.f);
  ai.currentTarget = &target.transform();
  std::vector<double> shots;
  // Attached before the first frame, so a shot fired on the way would be recorded too. The lambda
  // holds shots by reference, and shots must outlive the frames run below.
  ai.GetComponent<packages::vShooterManager>()->rWeapon->onShot.AddListener([&](Vector3) { shots.push_back(engine::Time::time()); });
  engine.RunFrame(1.0 / 60);
  ASSERT_TRUE(engine::NavigationGrid::Get().built());

  float travelled = 0, clearance = 1e9f;
  Vector3 last = ai.transform().position();
  double engagedAt = -1;
  // Gives up after 1500 frames, or 25 s; engagedAt stays at -1 in that case and the assertion
  // below reports where the walker stopped.
  for (int i = 0; i < 60 * 25 && engagedAt < 0; ++i) {
    engine.RunFrame(1.0 / 60);
    const Vector3 p = ai.transform().position();
    travelled += FlatDistance(p, last);
    last = p;
    // Distance from the character's centre line to the wall's rectangle, zero on an axis where it
    // is within the wall's extent. At (12, 0, 1), dx is 2 and dz 0.5, giving about 2.06.
    const float dx = std::max(0.f, std::fabs(p.x) - 10.f), dz = std::max(0.f, std::fabs(p.z) - 0.5f);
    clearance = std::min(clearance, std::sqrt(dx * dx + dz * dz));
    if (ai.inCombat()) engagedAt = engine::Time::time();
  }
  ASSERT_GE(engagedAt, 0) << "never reached its target; stopped at " << last.x << ", " << last.z;
  // The combat range of 4 plus a small allowance for stopping.
  EXPECT_LE(FlatDistance(last, target.transform().position()), 4.2f);
  std::vector<Vector3> cells;
  // Asks the grid for a path to where the character really stopped, not to the target, so the two
  // lengths compare like with like.
  ASSERT_EQ(engine::NavigationGrid::Get().FindPath(start, last, cells, false), engine::NavigationPathStatus::Complete);
  float shortest = 0;
  for (std::size_t i = 1; i < cells.size(); ++i) shortest += FlatDistance(cells[i], cells[i - 1]);
  EXPECT_LE(travelled, 1.2f * shortest) << "travelled " << travelled << " against the grid's " << shortest;
  EXPECT_GT(clearance, 0.35f) << "the capsule kept off the wall";
  EXPECT_EQ(touches->count, 0);

  Run(9);
  ASSERT_GE(shots.size(), 4u);
  EXPECT_LT(target.currentHealth(), target.maxHealth);
  // Shots come in bursts of 1 s at the pistol's rate, 2 s apart.
  int bursts = 1;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const double gap = shots[i] - shots[i - 1];
    // Anything between the 0.4 s shot spacing and the 2 s pause separates the two cases; 1.5
    // leaves room on both sides.
    if (gap > 1.5) {
      ++bursts;
      // The 0.05 s allowance covers about three frames, since shot times fall on frame boundaries.
      EXPECT_GE(gap, 2.0 - 0.05);
    } else {
      EXPECT_NEAR(gap, 0.4, 0.05) << "within a burst";
    }
  }
  EXPECT_GE(bursts, 2);
  EXPECT_TRUE(ai.aimEnable);
}

TEST_F(AICharactersTest, AMeleePedestrianStrikesOnSightOnlyWhenToldOrOnceHurt) {
  struct Case {
    bool attackAtFirstSight;
    bool hurtFirst;
    bool strikes;
  } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
  // Each pair 40 m from the next, beyond the pedestrians' sight.
  std::vector<std::pair<com::brennix::games::zvControlAIMelee*, packages::vHealthController*>> pairs;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Gives x = -40, 0 and 40, all within the ground, which reaches 60 m each way.
    const Vector3 at{-40.f + 40.f * static_cast<float>(i), 0, 0};
    packages::vHealthController& target = Target(at + Vector3{0, 0, 6});
    auto& ai = MakeMeleePedestrian(scene(), at);
    // Without wandering, a pedestrian that is not provoked stays about 6 m from its target, which
    // the 5.5 m check depends on.
    ai.wanderRadius = 0;
    ai.attackAtFirstSight = cases[i].attackAtFirstSight;
    pairs.emplace_back(&ai, &target);
  }
  engine.RunFrame(1.0 / 60);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].hurtFirst) {
      packages::vDamage d;
      d.damageValue = 5;
      // Names the attacker, so that the hurt pedestrian has someone to strike back at.
      d.sender = &pairs[i].second->transform();
      pairs[i].first->TakeDamage(d);
    }
  Run(5);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "first sight " << c.attackAtFirstSight << ", hurt " << c.hurtFirst);
    const auto [ai, target] = pairs[i];
    const float distance = FlatDistance(ai->transform().position(), target->transform().position());
    if (c.strikes) {
      EXPECT_LT(distance, 1.5f);
      EXPECT_LE(target->currentHealth(), target->maxHealth - 20) << "at least two strikes";
    } else {
      EXPECT_GT(distance, 5.5f);
      EXPECT_EQ(target->currentHealth(), target->maxHealth);
    }
  }
}

TEST_F(AICharactersTest, ADeadAIRagdollsAndItsReviveBehaviourBringsItBack) {
  auto& ai = MakeMeleePedestrian(scene(), {0, 0, 0});
  ai.wanderRadius = 0;
  auto* revive = ai.GetComponent<packages::vAIRevive>();
  Run(0.5f);
  EXPECT_FALSE(revive->enabled()) << "it waits to be enabled";
  // The second round shows that a revived character can die and be revived again, with the
  // behaviour having switched itself off in between.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    packages::vDamage d;
    d.damageValue = 500;
    ai.TakeDamage(d);
    ASSERT_TRUE(ai.isDead());
    EXPECT_TRUE(ai.isRagdolled());
    Run(3);
    EXPECT_TRUE(ai.isRagdolled()) << "the dead stay down";
    // Enabling revives at once: the checks below run before any further frame.
    revive->setEnabled(true);
    EXPECT_FALSE(ai.isDead());
    EXPECT_EQ(ai.currentHealth(), static_cast<float>(ai.maxHealth));
    EXPECT_FALSE(ai.isRagdolled());
    Run(1);
    EXPECT_FALSE(revive->enabled());
    // An up vector this close to vertical allows a tilt of about 8 degrees.
    EXPECT_GT(ai.transform().up().y, 0.99f) << "standing";
  }
  // It walks again: up to a target it attacks on sight.
  const Vector3 from = ai.transform().position();
  packages::vHealthController& target = Target(from + Vector3{0, 0, 8});
  ai.attackAtFirstSight = true;
  // Starting 8 m away, it must cover more than 6.5 m in these 3 s.
  Run(3);
  EXPECT_LT(FlatDistance(ai.transform().position(), target.transform().position()), 1.5f);
}

TEST_F(AICharactersTest, OnThePlaygroundAShooterBehindTheWallHuntsThePlayerAndAPedestrianFightsBack) {
  engine::SceneObject& camera = scene().CreateObject("Main Camera");
  camera.setTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  BuildOnFootPlayground(scene(), {});
  AddThirdPersonCamera(camera, MakePlayer(scene(), {}, {{0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}}).transform());
  AddNavigationSurface(scene(), {0, 0, 0}, {120, 120});
  auto& shooter = MakeShooterAI(scene(), {-14, 0, 22});
  auto& pedestrian = MakeMeleePedestrian(scene(), {6, 0, 3});
  engine::SceneObject* player = engine.FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  shooter.currentTarget = &player->transform();
  auto* health = player->GetComponent<packages::vHealthController>();
  ASSERT_NE(health, nullptr);
  // Lets the scene run before sight is tested; the shooter has its target assigned by hand, so it
  // hunts without seeing the player.
  Run(1);
  EXPECT_FALSE(shooter.detection.CanSee(shooter.transform(), player->transform())) << "the wall hides the player";
  packages::vDamage punch;
  punch.damageValue = 5;
  punch.sender = &player->transform();
  pedestrian.TakeDamage(punch);
  int shots = 0;
  shooter.GetComponent<packages::vShooterManager>()->rWeapon->onShot.AddListener([&](Vector3) { ++shots; });
  Run(4);
  EXPECT_LT(FlatDistance(pedestrian.transform().position(), player->transform().position()), 1.5f);
  EXPECT_LT(health->currentHealth(), static_cast<float>(health->maxHealth)) << "struck";
  Run(8);
  // It started about 26 m away, at (-14, 22) from the origin, so it must have closed more than
  // half the distance.
  EXPECT_LT(FlatDistance(shooter.transform().position(), player->transform().position()), 12.5f);
  EXPECT_GT(shots, 0);
  EXPECT_TRUE(health->isDead());
  EXPECT_FALSE(pedestrian.currentTarget) << "the dead are left alone";
}

}  // namespace
}  // namespace scenes
