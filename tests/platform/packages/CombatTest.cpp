/*
 * Plays out shots, melee strikes and contact damage between small hand-built objects and reads the
 * result from health controllers, damage events and a vehicle probe. The fixture's helpers build
 * the parties; the attack tests run a few frames so the components have started, attack, and run
 * more frames where a hit takes time to land or the next attack to be allowed. What ties the cases
 * together is who receives the damage: the first thing in the way, the whole character when a part
 * was struck, and the damage receiver rather than the health when it is a vehicle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vVehicleDamageReceiver.h"
#include "tests/platform/packages/HumanoidFixture.h"

namespace packages::test {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Adds up what reaches the vehicle receiver, so a test can tell both that damage arrived and that
// it arrived once.
class VehicleDamageProbe : public vVehicleDamageReceiver {
 public:
  int taken = 0;
  void TakeVehicleDamage(const vDamage& d) override { taken += d.damageValue; }
};

class CombatTest : public HumanoidTest {
 protected:
  /// A standing target: a capsule-shaped box with its own health.
  SceneObject& Target(const std::string& name, Vector3 at, int health = 100) {
    SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(at);
    o.AddComponent<engine::BoxCollider>()->setSize({0.6f, 1.8f, 0.6f});
    // Raising the centre by 0.9 stands the box on the object's origin: y from 0 to 1.8, and 0.3 m
    // to each side in x and z.
    o.GetComponent<engine::BoxCollider>()->setCenter({0, 0.9f, 0});
    o.AddComponent<vHealthController>()->maxHealth = health;
    return o;
  }
  /// A car body: root with its own health controller and a body collider on a child.
  SceneObject& Car(const std::string& name, Vector3 at, bool tagged, bool receiver) {
    SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(at);
    // One mark or the other, never both, so each way of recognising a vehicle is tested alone.
    if (tagged) o.setTag("Vehicle");
    else o.setLayer(engine::Layers::Vehicle);
    o.AddComponent<vHealthController>();
    if (receiver) o.AddComponent<VehicleDamageProbe>();
    // The collider is on a child while health and receiver are on the root, so a hit has to be
    // traced up the hierarchy. The body reaches 2.1 m in front of and behind the root.
    SceneObject& shell = scene().CreateObject("Body", &o.transform());
    shell.transform().setLocalPosition({0, 0.8f, 0});
    shell.AddComponent<engine::BoxCollider>()->setSize({2, 1.4f, 4.2f});
    return o;
  }
  /// A shooter with a pistol in its right hand at chest height.
  vShooterManager& Shooter(Vector3 at) {
    SceneObject& o = scene().CreateObject("Shooter");
    o.transform().setPosition(at);
    AddHumanoidCapsule(o, 0.5f);
    SceneObject& gun = scene().CreateObject("Pistol", &o.transform());
    gun.transform().setLocalPosition({0.2f, 1.4f, 0.1f});
    auto* weapon = gun.AddComponent<vShooterWeapon>();
    auto* manager = o.AddComponent<vShooterManager>();
    manager->rWeapon = weapon;
    return *manager;
  }
  vMeleeManager& Brawler(Vector3 at) {
    SceneObject& o = scene().CreateObject("Brawler");
    o.transform().setPosition(at);
    o.AddComponent<engine::CapsuleCollider>()->setCenter({0, 0.9f, 0});
    return *o.AddComponent<vMeleeManager>();
  }
};

TEST_F(CombatTest, PistolShotsDamageThenKillATargetAndTheClipReloads) {
  SceneObject& target = Target("Target", {0, 0, 10}, 50);
  auto* health = target.GetComponent<vHealthController>();
  std::vector<vDamage> received;
  std::vector<SceneObject*> deaths;
  health->onReceiveDamage.AddListener([&](const vDamage& d) { received.push_back(d); });
  health->onDead.AddListener([&](SceneObject* o) { deaths.push_back(o); });
  vShooterManager& shooter = Shooter({0, 0, 0});
  vShooterWeapon& pistol = *shooter.rWeapon;
  // Three rounds loaded and three spare: two shots kill the 50-health target at 25 each, the third
  // is fired at a dead one, and the next call finds the clip empty.
  pistol.clipSize = pistol.ammo = 3;
  pistol.totalAmmo = 3;
  Run(0.1f);

  Vector3 aim = {0, 1.4f, 10};
  ASSERT_TRUE(shooter.Shoot(aim));
  EXPECT_EQ(health->currentHealth(), 25.f);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].sender.get(), &shooter.transform());
  EXPECT_NEAR(received[0].hitPosition.z, 9.7f, 0.01f) << "hit on the target's near face";
  EXPECT_TRUE(shooter.isShooting());
  EXPECT_FALSE(shooter.Shoot(aim)) << "too soon after the last shot";

  Run(pistol.shootFrequency);
  ASSERT_TRUE(shooter.Shoot(aim));
  EXPECT_TRUE(health->isDead());
  EXPECT_EQ(deaths, std::vector<SceneObject*>{&target});
  Run(pistol.shootFrequency);
  ASSERT_TRUE(shooter.Shoot(aim));
  EXPECT_EQ(received.size(), 2u) << "the dead take no more damage";
  EXPECT_EQ(deaths.size(), 1u);

  EXPECT_EQ(pistol.ammo, 0);
  // Waits out the firing interval first, so the refusal below comes from the empty clip and not
  // from shooting too soon.
  Run(pistol.shootFrequency);
  EXPECT_FALSE(shooter.Shoot(aim)) << "an empty clip starts a reload instead";
  EXPECT_TRUE(pistol.isReloading());
  // The extra 0.05 s is three frames of slack, since Run rounds to whole frames of 1/60 s.
  Run(pistol.reloadTime + 0.05f);
  EXPECT_FALSE(pistol.isReloading());
  EXPECT_EQ(pistol.ammo, 3);
  EXPECT_EQ(pistol.totalAmmo, 0);
  EXPECT_FALSE(shooter.ReloadWeapon()) << "full clip";
}

TEST_F(CombatTest, AimEventsFollowTheAimComingUpAndGoingDown) {
  vShooterWeapon& pistol = *Shooter({0, 0, 0}).rWeapon;
  std::string seen;
  pistol.onEnableAim.AddListener([&] { seen += "up "; });
  pistol.onDisableAim.AddListener([&] { seen += "down "; });
  // Five calls but three changes: the repeated true and the repeated false raise nothing.
  for (bool on : {true, true, false, false, true}) pistol.SetAimEnabled(on);
  EXPECT_EQ(seen, "up down up ");
  EXPECT_TRUE(pistol.aimEnabled());
}

TEST_F(CombatTest, AShotOnAKnockedDownCharactersLimbHurtsTheCharacter) {
  SceneObject& victim = Humanoid("Victim", {0, 0, 6});
  vShooterManager& shooter = Shooter({0, 0, 0});
  Run(0.2f);
  victim.GetComponent<vRagdoll>()->ActivateRagdoll();
  Run(1.f);
  // Read only now, because the ragdoll has had a second to carry the spine away from its standing
  // place. The health checked below is the root's, not the struck part's: 100 - 25 = 75.
  Vector3 chest = victim.GetComponent<vRagdoll>()->partBody(HumanBone::Spine)->transform().position();
  ASSERT_TRUE(shooter.Shoot(chest + Vector3::up() * 0.05f));
  EXPECT_EQ(victim.GetComponent<vHealthController>()->currentHealth(), 75.f);
}

TEST_F(CombatTest, AMissAndAWallStopTheShotBeforeTheTarget) {
  SceneObject& target = Target("Target", {0, 0, 10});
  vShooterManager& shooter = Shooter({0, 0, 0});
  SceneObject& wall = scene().CreateObject("Wall");
  wall.transform().setPosition({0, 1, 5});
  wall.AddComponent<engine::BoxCollider>()->setSize({4, 3, 0.2f});
  Run(0.1f);
  ASSERT_TRUE(shooter.Shoot({0, 1.4f, 10}));
  EXPECT_EQ(target.GetComponent<vHealthController>()->currentHealth(), 100.f);
  Run(0.3f);
  // The wall covers x from -2 to 2 at z = 5. This line is about 3 m to the side there, and 6 m to
  // the side at the target's depth, where the box ends at 0.3.
  ASSERT_TRUE(shooter.Shoot({6, 1.4f, 10}));  // past the wall's edge, beside the target
  EXPECT_EQ(target.GetComponent<vHealthController>()->currentHealth(), 100.f);
}

TEST_F(CombatTest, AMeleeStrikeDamagesWhoIsInFrontOnlyOnce) {
  vMeleeManager& brawler = Brawler({0, 0, 0});
  SceneObject& front = Target("Front", {0, 0, 0.9f});
  SceneObject& behind = Target("Behind", {0, 0, -0.9f});
  SceneObject& far = Target("Far", {0, 0, 3});
  front.AddComponent<engine::SphereCollider>()->setCenter({0, 1.5f, 0});  // a second collider
  Run(0.1f);
  ASSERT_TRUE(brawler.WeakAttack());
  EXPECT_FALSE(brawler.StrongAttack()) << "one attack at a time";
  EXPECT_EQ(front.GetComponent<vHealthController>()->currentHealth(), 100.f) << "the hit lands later";
  Run(brawler.hitDelay + 0.05f);
  // One hit's worth, although this target carries both a box and a sphere: damage is counted per
  // character, not per collider.
  EXPECT_EQ(front.GetComponent<vHealthController>()->currentHealth(), 100.f - brawler.unarmedDamage);
  EXPECT_EQ(behind.GetComponent<vHealthController>()->currentHealth(), 100.f);
  EXPECT_EQ(far.GetComponent<vHealthController>()->currentHealth(), 100.f);

  SceneObject& bat = scene().CreateObject("Bat", &brawler.transform());
  brawler.rightWeapon = bat.AddComponent<vMeleeWeapon>();
  std::vector<bool> ragdollFlags;
  front.GetComponent<vHealthController>()->onReceiveDamage.AddListener([&](const vDamage& d) { ragdollFlags.push_back(d.activeRagdoll); });
  // Calls the strike directly, so it lands at once without hitDelay, and returns how many were
  // hit. The 35 below comes on top of the earlier unarmed hit.
  EXPECT_EQ(brawler.Hit(true), 1);
  EXPECT_EQ(front.GetComponent<vHealthController>()->currentHealth(), 100.f - brawler.unarmedDamage - 35);
  EXPECT_EQ(ragdollFlags, std::vector<bool>{true}) << "a strong strike with a weapon knocks down";
}

// Shots, strikes and contact damage on vehicles reach only their damage receiver.
TEST_F(CombatTest, HitsOnAVehicleReachItsReceiverAndNeverItsOwnHealth) {
  enum class Attack { Shot, Melee, Contact };
  struct Case {
    const char* name;
    Attack attack;
    bool tagged, receiver;
  };
  const Case cases[] = {
      {"shot at a tagged car", Attack::Shot, true, true},
      {"shot at a car on the vehicle layer", Attack::Shot, false, true},
      {"shot at a car without a receiver", Attack::Shot, true, false},
      {"strike on a car", Attack::Melee, true, true},
      {"contact damage on a car", Attack::Contact, false, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cars from earlier cases stay in the scene, so each case gets its own lane 20 m further along
    // x.
    x += 20;
    SceneObject& car = Car(c.name, {x, 0, 3}, c.tagged, c.receiver);
    int dealt = 0;
    if (c.attack == Attack::Shot) {
      vShooterManager& s = Shooter({x, 0, 0});
      Run(0.1f);
      ASSERT_TRUE(s.Shoot({x, 1.f, 3}));
      dealt = s.rWeapon->damage;
    } else if (c.attack == Attack::Melee) {
      // The car's rear face is at 3 - 2.1 = 0.9, so from z = 0.5 the brawler's centre is 0.4 m
      // from it.
      vMeleeManager& m = Brawler({x, 0, 0.5f});
      Run(0.1f);
      EXPECT_EQ(m.Hit(false), c.receiver ? 1 : 0);
      dealt = m.unarmedDamage;
    } else {
      SceneObject& rock = scene().CreateObject("Rock");
      rock.transform().setPosition({x, 0.8f, 0});
      rock.AddComponent<engine::SphereCollider>()->setRadius(0.3f);
      rock.AddComponent<engine::Rigidbody>()->setUseGravity(false);
      auto* od = rock.AddComponent<vObjectDamage>();
      od->damage.damageValue = 40;
      Run(0.1f);
      // From z = 0 with radius 0.3 the rock has 0.6 m to go to the rear face at 0.9. That takes
      // 0.06 s at 10 m/s, well within the half second that follows.
      rock.GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 10});
      Run(0.5f);
      dealt = 40;
    }
    EXPECT_EQ(car.GetComponent<vHealthController>()->currentHealth(), 100.f) << "the car stays whole and enterable";
    // Equality, not just a minimum, also rules out the same hit being counted twice.
    if (c.receiver) EXPECT_EQ(car.GetComponent<VehicleDamageProbe>()->taken, dealt);
  }
}

TEST_F(CombatTest, ARiderSeatedInACarTakesAShotAtItself) {
  SceneObject& car = Car("Car", {0, 0, 5}, true, true);
  SceneObject& rider = Target("Rider", {0, 0, 0});
  rider.transform().SetParent(&car.transform(), false);
  // The car's rear face is at 5 - 2.1 = 2.9 and the rider's box spans 2.3 to 2.9, so the shot
  // meets the rider first. Being parented under a tagged car must not turn the hit into vehicle
  // damage.
  rider.transform().setLocalPosition({0, 0, -2.4f});  // sticking out at the back, nearest the shooter
  vShooterManager& s = Shooter({0, 0, 0});
  Run(0.1f);
  ASSERT_TRUE(s.Shoot({0, 1.f, 5}));
  EXPECT_EQ(rider.GetComponent<vHealthController>()->currentHealth(), 75.f);
  EXPECT_EQ(car.GetComponent<VehicleDamageProbe>()->taken, 0);
  EXPECT_EQ(car.GetComponent<vHealthController>()->currentHealth(), 100.f);
}

TEST_F(CombatTest, ObjectDamageDealsDamageByItsCollisionMethodToItsTargetTags) {
  using Method = vObjectDamage::CollisionMethod;
  enum class Contact { Trigger, Collision, Particle };
  struct Case {
    const char* name;
    Method method;
    Contact contact;
    std::vector<std::string> tags;
    const char* targetTag;
    bool damages;
  };
  // An empty tag list puts no limit on the target; a filled one needs a match with any entry, as
  // Player does in second place. Each mismatch of method and contact must leave the health alone.
  const Case cases[] = {
      {"trigger method, trigger entry", Method::OnTriggerEnter, Contact::Trigger, {}, "Untagged", true},
      {"trigger method, collision", Method::OnTriggerEnter, Contact::Collision, {}, "Untagged", false},
      {"collision method, collision", Method::OnCollisionEnter, Contact::Collision, {}, "Untagged", true},
      {"collision method, trigger entry", Method::OnCollisionEnter, Contact::Trigger, {}, "Untagged", false},
      {"particle method, particle hit", Method::OnParticleCollision, Contact::Particle, {}, "Untagged", true},
      {"particle method, collision", Method::OnParticleCollision, Contact::Collision, {}, "Untagged", false},
      {"tagged target", Method::OnCollisionEnter, Contact::Collision, {"Enemy", "Player"}, "Player", true},
      {"untagged target", Method::OnCollisionEnter, Contact::Collision, {"Enemy"}, "Player", false},
  };
  int afterDamageCalls = 0;
  vObjectDamage::afterDamage() = [&](vObjectDamage&, SceneObject&) { ++afterDamageCalls; };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10;
    SceneObject& target = Target(c.name, {x, 0, 2});
    target.setTag(c.targetTag);
    SceneObject& hazard = scene().CreateObject("Hazard");
    hazard.transform().setPosition({x, 0.9f, 0});
    auto* sphere = hazard.AddComponent<engine::SphereCollider>();
    sphere->setRadius(0.3f);
    sphere->setIsTrigger(c.contact == Contact::Trigger);
    hazard.AddComponent<engine::Rigidbody>()->setUseGravity(false);
    auto* od = hazard.AddComponent<vObjectDamage>();
    od->collisionMethod = c.method;
    od->tags = c.tags;
    od->damage.damageValue = 30;
    Run(0.1f);
    EXPECT_EQ(vObjectDamage::instance(), od) << "the last one that started";
    // The counter runs on across the cases, so only the difference belongs to this one.
    int before = afterDamageCalls;
    if (c.contact == Contact::Particle) {
      od->OnParticleCollision(target);  // as the particle system reports a hit
    } else {
      hazard.GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 8});
      Run(0.5f);
    }
    EXPECT_EQ(target.GetComponent<vHealthController>()->currentHealth(), c.damages ? 70.f : 100.f);
    EXPECT_EQ(afterDamageCalls - before, c.damages ? 1 : 0);
    engine.Destroy(hazard);
  }
}

}  // namespace
}  // namespace packages::test
