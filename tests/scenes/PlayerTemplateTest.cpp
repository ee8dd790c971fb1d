/*
 * Assembles the player with its third-person camera on a bare floor and drives both with queued
 * keys and pointer events. The fixture makes the floor, the player and then the camera that
 * follows it; the tests queue input, run frames so that it is read, and check weapons, aim,
 * punches and the camera. The player starts with a pistol in its inventory, so tests about bare
 * hands put it away first. The last test moves obstacles around the pair and measures the camera
 * against the characters' capsules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Device.h"
#include "platform/engine/Layers.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vHealthController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "riding/zvDrawHideShooterWeapons.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvVehicleRiderShooter.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/CharacterModel.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/UiBuilder.h"
#include "scenes/WeaponTemplates.h"

namespace scenes {
namespace {

using engine::Vector3;

class PlayerTemplateTest : public ::testing::Test {
 protected:
  // The floor is 1 thick and centred at y -0.5, so its top lies at 0, where the player's feet are
  // placed. The player is made before the camera because the camera is given the player's
  // transform to follow.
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
  // Frames are rounded to the nearest whole one: 0.1 s is 6 frames and 0.5 s is 30.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.RunFrame(1.0 / 60);
  }
  // Pointer and Key only queue an event. Nothing reacts until a frame is run, so two events that
  // must be seen separately need a frame between them.
  void Pointer(engine::InputEvent::Type type, engine::Vector2 at) { engine.input().Queue({.type = type, .position = at}); }
  void Key(engine::KeyCode k, bool down) {
    engine.input().Queue({.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, .key = k});
  }

  engine::Engine engine;
  // Both pointers are borrowed: the objects live in the engine's scene, and the fixture must not
  // delete them.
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
  // The comparison covers order as well as names, so inserting or reordering a camera state fails
  // here.
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "Crouch", "Strafing", "Aiming", "CrouchingAiming",
                                             "CarRider_Boarding"}));
  auto* items = player->GetComponent<packages::vItemManager>();
  ASSERT_NE(items, nullptr);
  ASSERT_NE(items->inventory->equipArea(0), nullptr);
  EXPECT_EQ(static_cast<int>(items->inventory->equipArea(0)->equipSlots.size()), kEquipArea0Slots);
  packages::vItem* pistol = items->inventory->equipArea(0)->ItemInSlot(1);
  ASSERT_NE(pistol, nullptr);
  EXPECT_EQ(pistol->id, kPistol.itemId);
  // The item is in the inventory from the start, but the shooter manager is asked for it only
  // after some frames, when the equipped object has had time to reach the hand.
  Run(0.2f);
  EXPECT_EQ(player->GetComponent<packages::vShooterManager>()->CurrentWeapon(),
            pistol->equippedObject->GetComponent<packages::vShooterWeapon>()) << "in hand";
  EXPECT_EQ(com::brennix::games::zvThirdPersonCamera::Instance(), camera);
}

TEST_F(PlayerTemplateTest, AimsWithTheRightButtonAndShootsATargetWithTheLeft) {
  engine::SceneObject& dummy = scene().CreateObject("Dummy");
  // The target spans heights 0 to 3 and x -1 to 1, with its near face at z 7.75, so a level shot
  // straight ahead hits it without fine aiming.
  dummy.transform().setPosition({0, 1.5f, 8});
  dummy.AddComponent<engine::BoxCollider>()->setSize({2, 3, 0.5f});
  auto* health = dummy.AddComponent<packages::vHealthController>();
  Run(0.5f);
  auto* input = player->GetComponent<com::brennix::games::zvShooterMeleeInput>();
  auto* humanoid = player->GetComponent<packages::vHumanoid>();
  // The arm's rest direction is the bone's local -y. Turned into world space, its z part is near 0
  // while the arm hangs and near 1 when it points ahead, which tells the two poses apart without
  // naming joint angles.
  const auto armForward = [&] {
    return (humanoid->rig[packages::HumanBone::UpperArmR].transform->rotation() * Vector3{0, -1, 0}).z;
  };
  EXPECT_LT(armForward(), 0.5f) << "the arm hangs down before aiming";
  // The aim button stays down until the shot has been checked, so the left press arrives while the
  // player is aiming.
  Key(engine::KeyCode::Mouse1, true);
  Run(0.5f);
  EXPECT_TRUE(input->isAiming);
  EXPECT_EQ(camera->currentState().Name, "Aiming");
  EXPECT_GT(armForward(), 0.9f) << "the pistol arm points ahead";
  Key(engine::KeyCode::Mouse0, true);
  // The trigger is held for a single frame, and six more let the hit land. The health check is
  // exact: a second shot or a double hit would take off another kPistol.damage.
  engine.RunFrame(1.0 / 60);
  Key(engine::KeyCode::Mouse0, false);
  Run(0.1f);
  EXPECT_EQ(health->currentHealth(), static_cast<float>(health->maxHealth - kPistol.damage)) << "one shot, one hit";
  Key(engine::KeyCode::Mouse1, false);
  Run(0.3f);
  EXPECT_FALSE(input->isAiming);
  EXPECT_EQ(camera->currentState().Name, "Default");
}

TEST_F(PlayerTemplateTest, ThePlayerRidesAndPutsItsPistolAwayWhichTheAimDrawsAgain) {
  EXPECT_NE(player->GetComponent<com::brennix::games::zvVehicleRiderShooter>(), nullptr);
  auto* animator = player->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->controller());
  const auto& states = animator->controller()->layers.front().states;
  EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const auto& st) { return st.name == "Driving"; }))
      << "the rider's states are in";
  Run(0.5f);
  auto* drawHide = player->GetComponent<com::brennix::games::zvDrawHideShooterWeapons>();
  auto* input = player->GetComponent<com::brennix::games::zvShooterMeleeInput>();
  ASSERT_NE(drawHide, nullptr);
  // Once the pistol is hidden there is no current weapon, yet rWeapon still refers to it. That
  // lets the test keep a pointer and later see that the same pistol is drawn.
  ASSERT_TRUE(drawHide->HideWeapons());
  EXPECT_EQ(input->CurrentWeapon(), nullptr);
  EXPECT_TRUE(input->shooterHasWeapon()) << "a pistol put away is still the shooter's";
  packages::vShooterWeapon* pistol = input->shooterManager->rWeapon.get();
  // The listeners are added after the pistol is hidden, so they count this one aim and nothing
  // from the start. Holding the button for 12 frames must raise the event once, not once per
  // frame.
  int raised = 0, dropped = 0;
  pistol->onEnableAim.AddListener([&] { ++raised; });
  pistol->onDisableAim.AddListener([&] { ++dropped; });
  Key(engine::KeyCode::Mouse1, true);
  Run(0.2f);
  EXPECT_EQ(input->CurrentWeapon(), pistol) << "the aim button drew it";
  EXPECT_TRUE(input->isAiming);
  Key(engine::KeyCode::Mouse1, false);
  Run(0.2f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(dropped, 1);
}

TEST_F(PlayerTemplateTest, OnlyALeftClickOffTheControlsThatDoesNotDragThrowsAPunch) {
  engine::Screen::SetResolution(1920, 1080, false);
  engine::SceneObject& canvas = MakeCanvas(scene(), "HUD");
  MakeButton(scene(), canvas, "PauseButton", Centered(600, 300, 200, 200), "II");
  Run(0.5f);
  // With the pistol put away, the left clicks below meet an unarmed player.
  player->GetComponent<com::brennix::games::zvDrawHideShooterWeapons>()->HideWeapons();
  auto* melee = player->GetComponent<packages::vMeleeManager>();
  using T = engine::InputEvent::Type;
  struct Case {
    const char* what;
    engine::Vector2 at;
    // Sideways travel in pixels while the button is down. A wobble of 5 is still a click and 60 is
    // a drag; the cases leave the exact limit between them open. The pause button's centre is the
    // screen's middle, 960 by 540, plus its offset of 600 by 300, which gives the 1560 by 840 of
    // the last case.
    float drag;
    bool punch;
  } cases[] = {{"a click in the open", {960, 400}, 0, true},
               {"a click that wobbles a little", {960, 400}, 5, true},
               {"a camera drag", {960, 400}, 60, false},
               {"a press on the pause button", {1560, 840}, 0, false}};
  for (const Case& c : cases) {
    // The pointer arrives one frame before the press, so the control under it is known by the time
    // the button goes down.
    Pointer(T::PointerMove, c.at);
    engine.RunFrame(1.0 / 60);
    Pointer(T::PointerDown, c.at);
    engine.RunFrame(1.0 / 60);
    // The drag is spread over four frames, for example 15, 30, 45 and 60 pixels, as a hand would
    // move. With a drag of 0 the same loop just holds the button in place.
    for (int i = 1; i <= 4; ++i) {
      Pointer(T::PointerMove, c.at + engine::Vector2{c.drag * static_cast<float>(i) / 4, 0});
      engine.RunFrame(1.0 / 60);
    }
    EXPECT_FALSE(melee->isAttacking()) << c.what << ": nothing before the release";
    Pointer(T::PointerUp, c.at + engine::Vector2{c.drag, 0});
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(melee->isAttacking(), c.punch) << c.what;
    // A punch left over from one case would make the next one read as attacking before its
    // release, so the swing gets 1.5 s to finish.
    Run(1.5f);
    ASSERT_FALSE(melee->isAttacking()) << "the punch is over before the next case";
  }
}

// Whatever stands round the player, the camera never ends inside a character: it is pulled in
// front of one, or the character it cannot clear is faded out, and shown again once clear.
TEST_F(PlayerTemplateTest, TheCameraNeverEndsInsideACharacter) {
  engine::SceneObject& pedestrian = scene().CreateObject("Pedestrian");
  BuildHumanoidFigure(scene(), pedestrian, {{0.7f, 0.3f, 0.2f, 1}, {0.85f, 0.66f, 0.5f, 1}});
  auto* capsule = pedestrian.AddComponent<engine::CapsuleCollider>();
  // Standing on the ground, the capsule reaches from 0 to 1.8. Its end spheres are centred 0.35
  // inside that, at heights 0.35 and 1.45, the limits used by the gap measurement below.
  capsule->setHeight(1.8f);
  capsule->setRadius(0.35f);
  capsule->setCenter({0, 0.9f, 0});
  engine::SceneObject& wall = scene().CreateObject("Wall");
  wall.AddComponent<engine::BoxCollider>()->setSize({6, 4, 0.2f});
  const engine::Camera& lens = *camera->GetComponent<engine::Camera>();
  // The lens cuts open whatever lies nearer than its near plane's corners.
  const float t = std::tan(lens.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
  // The near plane's half height is near * t and its half width near * t * aspect, so a corner is
  // near * sqrt(1 + t² (1 + aspect²)) away. With a 60 degree view at 16:9, that is about 1.54
  // times the near distance.
  const float reach = lens.nearClipPlane() * std::sqrt(1 + t * t * (1 + lens.aspect() * lens.aspect()));
  // How far the lens is from a character's capsule (1.8 m tall, 0.35 m round, standing at `at`).
  auto gap = [&](const engine::SceneObject& c) {
    const Vector3 at = c.transform().position(), eye = camera->transform().position();
    // Clamping the eye's height gives the closest point on the capsule's axis. An eye at height 2
    // and 1 m behind is measured to height 1.45: 1.14 m less the radius leaves 0.79. A negative
    // result means the lens is inside.
    const float y = std::clamp(eye.y, at.y + 0.35f, at.y + 1.45f);
    return Vector3::Distance(eye, {at.x, y, at.z}) - 0.35f;
  };
  auto shown = [](const engine::SceneObject& c) {
    // One disabled renderer is enough to count the figure as hidden.
    for (auto* r : c.GetComponentsInChildren<engine::MeshRenderer>())
      if (!r->enabled()) return false;
    return true;
  };
  struct Case {
    const char* what;
    // The obstacle a case does not use is parked far off, at x 30, z 30 or at z 50, so a failure
    // points at a single cause.
    Vector3 pedestrian, wall;
  } const cases[] = {
      {"a pedestrian two metres behind", {0.3f, 0, -2}, {0, 2, 50}},
      {"a pedestrian at the shoulder", {0.6f, 0, -0.5f}, {0, 2, 50}},
      {"a wall right behind the player", {30, 0, 30}, {0, 2, -0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The obstacles are placed before the camera snaps behind the player. The snap drops the view
    // left by the previous case, and the frames after it let the camera pull in or fade what it
    // cannot clear.
    pedestrian.transform().setPosition(c.pedestrian);
    wall.transform().setPosition(c.wall);
    player->transform().SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
    camera->SnapBehindTarget();
    Run(0.3f);
    for (engine::SceneObject* ch : {player, &pedestrian})
      EXPECT_TRUE(gap(*ch) > reach || (!shown(*ch) && camera->IsFaded(*ch)))
          << ch->name() << " is " << gap(*ch) << " m from the lens and shown";
  }
  // The last case may leave a figure faded, so both obstacles are moved away and the renderers
  // must come back on. A fade that is not undone would pass the loop above and fail here.
  pedestrian.transform().setPosition({30, 0, 30});
  wall.transform().setPosition({0, 2, 50});
  Run(0.5f);
  EXPECT_TRUE(shown(pedestrian) && shown(*player)) << "shown again once the camera is clear";
}

}  // namespace
}  // namespace scenes
