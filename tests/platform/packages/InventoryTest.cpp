/*
 * Follows two guns through a character's inventory: into slots, into the hand, hidden and drawn
 * again, with a throw holder and a climber tested at the end. The fixture builds a hero with a
 * shooter manager, an inventory with one equip area, and an item manager that owns the guns'
 * entries. Carrying and equipping are separate states, so the tests compare the slot, the equipped
 * item, the visible model and the shooter's current weapon after each step.
 */
#include <gtest/gtest.h>

#include "platform/packages/vDrawHideShooterWeapons.h"
#include "platform/packages/vFreeClimb.h"
#include "platform/packages/vItemManager.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vThrowManager.h"
#include "tests/platform/packages/HumanoidFixture.h"

namespace packages::test {
namespace {

using engine::SceneObject;

// Answers the input questions from plain flags, so a test can block or allow drawing without real
// controls.
class FakeShooterInput : public vMonoBehaviour, public vShooterInputState {
 public:
  bool weapon = true, customAction = false, locked = false;
  bool shooterHasWeapon() const override { return weapon; }
  bool inCustomAction() const override { return customAction; }
  bool isInputLocked() const override { return locked; }
};

class InventoryTest : public HumanoidTest {
 protected:
  InventoryTest() {
    hero.AddComponent<vShooterManager>();
    SceneObject& inv = scene().CreateObject("Inventory", &hero.transform());
    inventory = inv.AddComponent<vInventory>();
    // Six slots, numbered 0 to 5.
    area = scene().CreateObject("EquipArea0", &inv.transform()).AddComponent<vEquipArea>(6);
    items = hero.AddComponent<vItemManager>();
    for (int i = 0; i < 2; ++i) {
      SceneObject& gun = scene().CreateObject(i == 0 ? "PistolModel" : "RifleModel", &hero.transform());
      gun.AddComponent<vShooterWeapon>();
      // Ids start at 1, so guns[0] has id 1 and guns[1] has id 2.
      guns[i] = &items->AddItem(i + 1, i == 0 ? "Pistol" : "Rifle", &gun);
    }
  }
  // Created by its member initializer, which runs before the constructor body that attaches
  // everything to it.
  SceneObject& hero = scene().CreateObject("Hero");
  vInventory* inventory;
  vEquipArea* area;
  vItemManager* items;
  vItem* guns[2];
};

TEST_F(InventoryTest, ItemsGoIntoSlotsHiddenUntilEquippedThenShowAndArmTheShooter) {
  auto* shooter = hero.GetComponent<vShooterManager>();
  EXPECT_EQ(items->ItemById(2), guns[1]);
  EXPECT_FALSE(guns[0]->equippedObject->activeSelf());

  ASSERT_TRUE(items->AddItemToEquipArea(0, 1, *guns[0]));
  ASSERT_TRUE(items->AddItemToEquipArea(0, 2, *guns[1]));
  EXPECT_FALSE(items->AddItemToEquipArea(0, 6, *guns[1])) << "no slot 6";
  EXPECT_FALSE(items->AddItemToEquipArea(1, 0, *guns[1])) << "no area 1";
  EXPECT_EQ(area->ItemInSlot(1), guns[0]);
  EXPECT_EQ(items->equippedItem(), nullptr) << "put, not equipped";
  EXPECT_FALSE(guns[0]->equippedObject->activeSelf());
  EXPECT_EQ(shooter->CurrentWeapon(), nullptr);

  // The item's own slot wins over the current one: the rifle was put in slot 2, so the area moves
  // its current index there.
  ASSERT_TRUE(items->EquipItemToCurrentEquipSlot(*guns[1]));
  EXPECT_EQ(area->indexOfEquippedItem, 2) << "the slot holding it becomes current";
  EXPECT_EQ(items->equippedItem(), guns[1]);
  EXPECT_TRUE(guns[1]->equippedObject->activeSelf());
  EXPECT_EQ(shooter->CurrentWeapon(), guns[1]->equippedObject->GetComponent<vShooterWeapon>());

  ASSERT_TRUE(items->EquipItemToCurrentEquipSlot(*guns[0]));
  EXPECT_FALSE(guns[1]->equippedObject->activeSelf()) << "the other gun goes away";
  EXPECT_EQ(shooter->CurrentWeapon(), guns[0]->equippedObject->GetComponent<vShooterWeapon>());

  items->UnequipItem(*guns[0]);
  EXPECT_EQ(items->equippedItem(), nullptr);
  EXPECT_FALSE(guns[0]->equippedObject->activeSelf());
  EXPECT_EQ(shooter->CurrentWeapon(), nullptr);
  EXPECT_EQ(area->ItemInSlot(1), guns[0]) << "still carried";
}

TEST_F(InventoryTest, AnItemNotInTheAreaGoesIntoTheCurrentSlotAsAPickUp) {
  std::vector<int> picked;
  area->onPickUpItemCallBack.AddListener([&](vEquipArea&, int slot) { picked.push_back(slot); });
  // The pistol is in no slot yet, so here the current slot decides where it goes.
  area->indexOfEquippedItem = 4;
  ASSERT_TRUE(items->EquipItemToCurrentEquipSlot(*guns[0]));
  EXPECT_EQ(area->ItemInSlot(4), guns[0]);
  EXPECT_EQ(picked, std::vector<int>{4});
  ASSERT_TRUE(items->EquipItemToCurrentEquipSlot(*guns[0]));
  EXPECT_EQ(picked.size(), 1u) << "already there: no second pick-up";
}

TEST_F(InventoryTest, OpeningAndClosingRaiseTheEventOncePerChange) {
  std::vector<bool> seen;
  inventory->onOpenCloseInventory.AddListener([&](bool open) { seen.push_back(open); });
  inventory->OpenInventory(true);
  // The repeat changes nothing and must raise no event: three calls, two events.
  inventory->OpenInventory(true);
  inventory->OpenInventory(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(inventory->equipArea(0), area);
  EXPECT_EQ(inventory->equipArea(1), nullptr);
}

TEST_F(InventoryTest, HiddenWeaponsComeBackByTheDrawButtonOrTheAimWhenAllowed) {
  auto* drawHide = hero.AddComponent<vDrawHideShooterWeapons>();
  auto* input = hero.AddComponent<FakeShooterInput>();
  auto* shooter = hero.GetComponent<vShooterManager>();
  // A weapon has to be in hand first, or hiding could not be seen to take it from the shooter.
  items->EquipItemToCurrentEquipSlot(*guns[0]);
  ASSERT_TRUE(drawHide->HideWeapons());
  EXPECT_TRUE(drawHide->isHidden());
  EXPECT_EQ(shooter->CurrentWeapon(), nullptr) << "a hidden weapon is not active";

  drawHide->lockDrawHideInput = true;
  drawHide->OnDrawHideInput();
  EXPECT_TRUE(drawHide->isHidden()) << "locked";
  drawHide->lockDrawHideInput = false;

  input->customAction = true;
  EXPECT_FALSE(drawHide->OnAimInput());
  // Each block is lifted before the next is set, so every refusal has a single cause.
  input->customAction = false;
  input->weapon = false;
  EXPECT_FALSE(drawHide->OnAimInput());
  input->weapon = true;
  EXPECT_TRUE(drawHide->OnAimInput());
  EXPECT_FALSE(drawHide->isHidden());
  EXPECT_NE(shooter->CurrentWeapon(), nullptr);
  // The same button works both ways: the weapon is out at this point, so it is put away.
  drawHide->OnDrawHideInput();
  EXPECT_TRUE(drawHide->isHidden());
}

TEST_F(InventoryTest, TheThrowHolderHidesAndAClimberHangsUntilItLetsGo) {
  auto* thrower = scene().CreateObject("Throwables", &hero.transform()).AddComponent<vThrowManager>();
  thrower->SetVisible(false);
  EXPECT_FALSE(thrower->isVisible());
  thrower->SetVisible(true);
  EXPECT_TRUE(thrower->isVisible());

  hero.transform().setPosition({0, 3, 0});
  hero.AddComponent<engine::SphereCollider>();
  hero.AddComponent<engine::Rigidbody>();
  auto* climb = hero.AddComponent<vFreeClimb>();
  climb->EnterClimb();
  // Even with climbUp set the hero must stay within 0.1 mm of y = 3, which shows that gravity is
  // held off while climbing.
  climb->climbUp = true;
  Run(0.5f);
  EXPECT_NEAR(hero.transform().position().y, 3.f, 1e-4f) << "holds on";
  climb->ExitClimb();
  EXPECT_FALSE(climb->isClimbing());
  EXPECT_FALSE(climb->climbUp);
  // Half a second of free fall from rest covers about 1.2 m at 9.81 m/s², taking the hero from 3
  // to about 1.8, just under the limit of 2.
  Run(0.5f);
  EXPECT_LT(hero.transform().position().y, 2.f) << "falls once it lets go";
}

}  // namespace
}  // namespace packages::test
