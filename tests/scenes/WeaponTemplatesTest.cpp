/*
 * Arms a character with a pistol built from the weapon templates, then checks its parts, muzzle
 * and starting figures and fires it at a target with health. The order matters: AddGun supplies
 * the weapon, ArmCharacter builds an arsenal that carries it put away, and equipping makes it the
 * shooter's current weapon before the first shot.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/packages/vHealthController.h"
#include "scenes/WeaponTemplates.h"

namespace scenes {
namespace {

class WeaponTemplatesTest : public ::testing::Test {
 protected:
  // The engine member is already constructed when this body runs, so the step is in place before a
  // test creates objects.
  WeaponTemplatesTest() { engine.time().fixedDeltaTime = 0.0334f; }
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::Engine engine;
};

TEST_F(WeaponTemplatesTest, ThePistolInAHandShootsFromItsMuzzleAndKillsATarget) {
  engine::SceneObject& hero = scene().CreateObject("Hero");
  engine::SceneObject& hand = scene().CreateObject("HandR", &hero.transform());
  hand.transform().setLocalPosition({0.25f, 1.3f, 0.3f});
  packages::vShooterWeapon& pistol = AddGun(scene(), hand.transform(), kPistol);
  Arsenal arsenal = ArmCharacter(hero, pistol, kPistol.itemId);

  engine::Transform& gun = pistol.transform();
  for (const char* part : {"Body", "Frame", "Barrel", "Grip", "TriggerGuard"})
    EXPECT_NE(gun.Find(part), nullptr) << part;
  ASSERT_TRUE(pistol.muzzle);
  // Taken into the gun's own space, so the hand's offset plays no part in the comparison.
  EXPECT_GT(gun.InverseTransformPoint(pistol.muzzle->position()).z, kPistol.bodyLength * 0.9f) << "at the barrel's end";
  EXPECT_EQ(pistol.damage, kPistol.damage);
  EXPECT_EQ(pistol.ammo, kPistol.clipSize);

  EXPECT_EQ(arsenal.area0->ItemInSlot(1), arsenal.pistol);
  EXPECT_EQ(arsenal.inventory->transform().parent()->object().GetComponentInChildren<engine::Camera>(true),
            arsenal.inventoryCamera) << "the first camera under the inventory's parent";
  EXPECT_FALSE(arsenal.inventoryCamera->enabled());
  EXPECT_FALSE(pistol.object().activeSelf()) << "carried, put away";
  EXPECT_EQ(arsenal.shooter->CurrentWeapon(), nullptr);
  ASSERT_TRUE(arsenal.items->EquipItemToCurrentEquipSlot(*arsenal.pistol));
  EXPECT_EQ(arsenal.shooter->CurrentWeapon(), &pistol);

  engine::SceneObject& target = scene().CreateObject("Target");
  target.transform().setPosition({0.25f, 1.3f, 8});
  target.AddComponent<engine::BoxCollider>()->setSize({0.6f, 1.8f, 0.6f});
  auto* health = target.AddComponent<packages::vHealthController>();
  // Two full hits use this up; the third shot checks that a dead target does not raise onDead
  // again, so deaths stays 1.
  health->maxHealth = 2 * kPistol.damage;
  int deaths = 0;
  health->onDead.AddListener([&](engine::SceneObject*) { ++deaths; });
  engine.RunFrame(0.5);
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_TRUE(arsenal.shooter->Shoot(target.transform().position())) << shot;
    // The extra 0.01 s carries time past the firing interval, since each Shoot must succeed.
    engine.RunFrame(kPistol.shootFrequency + 0.01);
  }
  EXPECT_TRUE(health->isDead());
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(pistol.ammo, kPistol.clipSize - 3);
}

}  // namespace
}  // namespace scenes
