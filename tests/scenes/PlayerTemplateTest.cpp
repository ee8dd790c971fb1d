#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/packages/vHealthController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/WeaponTemplates.h"

namespace scenes {
namespace {

using engine::Vector3;

class PlayerTemplateTest : public ::testing::Test {
 protected:
  PlayerTemplateTest() {
    engine.time().fixedDeltaTime = 0.0334f;
    engine::SceneObject& ground = scene().CreateObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>()->setSize({100, 1, 100});
    player = &MakePlayer(scene(), {0, 0, 0}, {{0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}});
    engine::SceneObject& cam = scene().CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    camera = &AddThirdPersonCamera(cam, player->transform());
  }
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.RunFrame(1.0 / 60);
  }
  void Key(engine::KeyCode k, bool down) {
    engine.input().Queue({.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, .key = k});
  }

  engine::Engine engine;
  engine::SceneObject* player = nullptr;
  com::brennix::games::zvThirdPersonCamera* camera = nullptr;
};

TEST_F(PlayerTemplateTest, ThePlayerIsAJointedCharacterWithItsCameraStatesAndPistol) {
  EXPECT_EQ(player->name(), "Player");
  EXPECT_TRUE(player->CompareTag("Player"));
  EXPECT_EQ(player->layer(), engine::Layers::Player);
  auto* humanoid = player->GetComponent<packages::vHumanoid>();
  ASSERT_NE(humanoid, nullptr);
  EXPECT_TRUE(humanoid->rig.complete());
  EXPECT_TRUE(humanoid->rig[packages::HumanBone::LowerLegL].transform->IsChildOf(
      *humanoid->rig[packages::HumanBone::UpperLegL].transform)) << "nested, so local turns pose it";
  std::vector<std::string> names;
  for (const auto& s : camera->states) names.push_back(s.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "Crouch", "Strafing", "Aiming", "CrouchingAiming",
                                             "CarRider_Boarding"}));
  auto* items = player->GetComponent<packages::vItemManager>();
  ASSERT_NE(items, nullptr);
  ASSERT_NE(items->inventory->equipArea(0), nullptr);
  EXPECT_EQ(static_cast<int>(items->inventory->equipArea(0)->equipSlots.size()), kEquipArea0Slots);
  packages::vItem* pistol = items->inventory->equipArea(0)->ItemInSlot(1);
  ASSERT_NE(pistol, nullptr);
  EXPECT_EQ(pistol->id, kPistol.itemId);
  Run(0.2f);
  EXPECT_EQ(player->GetComponent<packages::vShooterManager>()->CurrentWeapon(),
            pistol->equippedObject->GetComponent<packages::vShooterWeapon>()) << "in hand";
  EXPECT_EQ(com::brennix::games::zvThirdPersonCamera::Instance(), camera);
}

TEST_F(PlayerTemplateTest, AimsWithTheRightButtonAndShootsATargetWithTheLeft) {
  engine::SceneObject& dummy = scene().CreateObject("Dummy");
  dummy.transform().setPosition({0, 1.5f, 8});
  dummy.AddComponent<engine::BoxCollider>()->setSize({2, 3, 0.5f});
  auto* health = dummy.AddComponent<packages::vHealthController>();
  Run(0.5f);
  auto* input = player->GetComponent<com::brennix::games::zvShooterMeleeInput>();
  auto* humanoid = player->GetComponent<packages::vHumanoid>();
  const auto armForward = [&] {
    return (humanoid->rig[packages::HumanBone::UpperArmR].transform->rotation() * Vector3{0, -1, 0}).z;
  };
  EXPECT_LT(armForward(), 0.5f) << "the arm hangs down before aiming";
  Key(engine::KeyCode::Mouse1, true);
  Run(0.5f);
  EXPECT_TRUE(input->isAiming);
  EXPECT_EQ(camera->currentState().Name, "Aiming");
  EXPECT_GT(armForward(), 0.9f) << "the pistol arm points ahead";
  Key(engine::KeyCode::Mouse0, true);
  engine.RunFrame(1.0 / 60);
  Key(engine::KeyCode::Mouse0, false);
  Run(0.1f);
  EXPECT_EQ(health->currentHealth(), static_cast<float>(health->maxHealth - kPistol.damage)) << "one shot, one hit";
  Key(engine::KeyCode::Mouse1, false);
  Run(0.3f);
  EXPECT_FALSE(input->isAiming);
  EXPECT_EQ(camera->currentState().Name, "Default");
}

}  // namespace
}  // namespace scenes
