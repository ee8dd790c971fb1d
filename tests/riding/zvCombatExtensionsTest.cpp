/*
 * Exercises three small parts of the shooter set-up: a health controller that announces a new
 * maximum, a control that clears repeated items out of an equip area, and the question whether
 * aiming may draw a weapon at once. Each test builds its own scene objects, acts on the components
 * and reads back the state they leave. The equip-area control is never called directly: it has to
 * react to changes made on the area, so one frame runs before the first item is added.
 */
#include <gtest/gtest.h>

#include "platform/packages/vInventory.h"
#include "platform/packages/vShooterManager.h"
#include "riding/zvDrawHideShooterWeapons.h"
#include "riding/zvEquipAreaControl.h"
#include "riding/zvHealthController.h"
#include "riding/zvVehicleRider.h"
#include "tests/platform/engine/EngineFixture.h"

namespace com::brennix::games {
namespace {

using engine::SceneObject;
using engine::test::EngineTest;

// The listener copies maxHealth during the call, so the pair {250, 250} shows the maximum was
// written first. An event raised too early would have recorded the old maximum beside 250.
TEST_F(EngineTest, ChangeMaxHealthChangesTheMaximumThenAnnouncesIt) {
  auto* health = scene().CreateObject("Hero").AddComponent<zvHealthController>();
  std::vector<std::pair<float, int>> seen;  // the value raised, and the maximum at that time
  health->onChangeMaxHealth.AddListener([&](float v) { seen.emplace_back(v, health->maxHealth); });
  health->ChangeMaxHealth(250);
  // Package code may hold only the base type, so a call through that reference has to raise the
  // event as well.
  packages::vHealthController& base = *health;
  base.ChangeMaxHealth(40);  // through the package's type
  EXPECT_EQ(seen, (std::vector<std::pair<float, int>>{{250.f, 250}, {40.f, 40}}));
  EXPECT_EQ(health->currentHealth(), 40.f) << "kept within the new maximum";
}

TEST_F(EngineTest, AnEquipAreaKeepsOnlyTheNewlyPickedItemOfAnId) {
  SceneObject& inv = scene().CreateObject("Inventory");
  auto* inventory = inv.AddComponent<packages::vInventory>();
  auto* area = scene().CreateObject("Area", &inv.transform()).AddComponent<packages::vEquipArea>(6);
  auto* control = scene().CreateObject("Control").AddComponent<zvEquipAreaControl>();
  control->area = area;
  Frames(1);
  // Two pistols share id 1 but are separate objects, so comparing addresses shows which of them
  // stayed.
  packages::vItem pistolA(1, "Pistol"), pistolB(1, "Pistol"), rifle(2, "Rifle");
  area->AddItemToEquipSlot(1, pistolA);
  area->AddItemToEquipSlot(3, rifle);
  area->AddItemToEquipSlot(2, pistolB);
  EXPECT_EQ(area->ItemInSlot(1), nullptr) << "the earlier pistol's slot is emptied";
  EXPECT_EQ(area->ItemInSlot(2), &pistolB);
  EXPECT_EQ(area->ItemInSlot(3), &rifle) << "other ids stay";
  area->AddItemToEquipSlot(4, pistolB);
  EXPECT_EQ(area->ItemInSlot(2), nullptr) << "the same item moved to another slot";
  EXPECT_EQ(area->ItemInSlot(4), &pistolB);
  inventory->OpenInventory(true);  // the open/close handler changes nothing
  EXPECT_EQ(area->ItemInSlot(4), &pistolB);
  EXPECT_EQ(area->ItemInSlot(3), &rifle);
}

class ShooterInputStub : public packages::vMonoBehaviour, public packages::vShooterInputState {
 public:
  bool weapon = true, customAction = false, locked = false;
  bool shooterHasWeapon() const override { return weapon; }
  bool inCustomAction() const override { return customAction; }
  bool isInputLocked() const override { return locked; }
};

TEST_F(EngineTest, TheAimDrawsAWeaponAtOnceOnlyWithAWeaponOutsideActionsAndUnlockedOrRiding) {
  struct Case {
    const char* name;
    bool input, weapon, customAction, locked, riding, draws;
  };
  // The rows spell out one rule: input, weapon and no custom action are required, and a lock
  // matters only on foot. Riding therefore lifts the lock but not the custom action. Without input
  // no stub is added, so the weapon, customAction and locked columns have no effect there.
  const Case cases[] = {
      {"free on foot", true, true, false, false, false, true},
      {"no shooter input", false, true, false, false, false, false},
      {"no weapon", true, false, false, false, false, false},
      {"in a custom action", true, true, true, false, false, false},
      {"input locked on foot", true, true, false, true, false, false},
      {"input locked while riding", true, true, false, true, true, true},
      {"riding in a custom action", true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& hero = scene().CreateObject(c.name);
    if (c.input) {
      auto* input = hero.AddComponent<ShooterInputStub>();
      input->weapon = c.weapon;
      input->customAction = c.customAction;
      input->locked = c.locked;
    }
    hero.AddComponent<zvVehicleRider>()->isOnAction = c.riding;
    // Added last, so the input stub and the rider are already on the hero whenever this component
    // looks for them.
    auto* drawHide = hero.AddComponent<zvDrawHideShooterWeapons>();
    EXPECT_EQ(drawHide->CanDrawWeaponsImmediatelyByAim(), c.draws);
  }
}

}  // namespace
}  // namespace com::brennix::games
