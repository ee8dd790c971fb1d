/*
 * Assembles the player character and sets up the camera that follows it. MakePlayer builds the
 * figure first, then the physics body and animator, then the controller, input, riding and action
 * components, and last the pistol with its inventory. Later steps use what earlier ones return:
 * the hand hangs from the figure's rig, and the equip control takes its area from the arsenal.
 * AddThirdPersonCamera stands apart and needs just a camera object and a target transform.
 */
#include "scenes/PlayerTemplate.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vHeadTrack.h"
#include "platform/packages/vProceduralPose.h"
#include "platform/packages/vRagdoll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvDrawHideShooterWeapons.h"
#include "riding/zvEquipAreaControl.h"
#include "riding/zvGenericAction.h"
#include "riding/zvLadderAction.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvShooterWeapon.h"
#include "riding/zvThirdPersonController.h"
#include "scenes/VehicleEntries.h"
#include "scenes/WeaponTemplates.h"

namespace scenes {

using packages::HumanBone;
using packages::vThirdPersonCameraState;

namespace {
// distance, min, max, height, right, fov, pitch limits, smooth
const vThirdPersonCameraState kCameraStates[] = {
    {"Default", 2.6f, 1.2f, 5.f, 1.55f, 0.35f, 60, -40, 70, 8},
    {"Crouch", 2.2f, 1.2f, 4.f, 1.05f, 0.4f, 60, -40, 70, 8},
    {"Strafing", 2.1f, 1.2f, 4.f, 1.55f, 0.5f, 58, -40, 70, 8},
    {"Aiming", 1.7f, 1.f, 2.5f, 1.6f, 0.6f, 50, -60, 70, 12},
    {"CrouchingAiming", 1.6f, 1.f, 2.5f, 1.15f, 0.6f, 50, -60, 70, 12},
    {"CarRider_Boarding", 4.f, 2.f, 6.f, 1.6f, 0.f, 60, -20, 60, 4},
};
}  // namespace

engine::SceneObject& MakePlayer(engine::Scene& scene, engine::Vector3 position, const CharacterLook& look) {
  namespace riding = com::brennix::games;
  engine::SceneObject& root = scene.CreateObject("Player");
  root.setTag("Player");
  root.setLayer(engine::Layers::Player);
  root.transform().setPosition(position);
  packages::vHumanoid& figure = BuildHumanoidFigure(scene, root, look);

  packages::AddHumanoidCapsule(root);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->setMass(packages::kHumanoidMass);
  body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  std::shared_ptr<engine::AnimatorController> animation = packages::MakeCharacterAnimatorController();
  // The rider states are added before the animator receives the controller, so it starts out with
  // the full set of states.
  AddRiderStates(*animation);
  root.AddComponent<engine::Animator>()->setController(animation);

  auto* controller = root.AddComponent<riding::zvThirdPersonController>();
  controller->fallMinHeight = 4.f;
  controller->fallMinVerticalVelocity = -8.f;
  root.AddComponent<riding::zvShooterMeleeInput>();
  AddRider(root);
  root.AddComponent<riding::zvGenericAction>();
  root.AddComponent<riding::zvLadderAction>()->useOnlyOnGrounded = true;
  root.AddComponent<packages::vProceduralPose>();
  root.AddComponent<packages::vHeadTrack>();
  root.AddComponent<packages::vRagdoll>();

  // The pistol sits in the right hand, its barrel along the forearm.
  engine::SceneObject& hand = scene.CreateObject("HandR", figure.rig[HumanBone::LowerArmR].transform.get());
  // The offset is in the lower arm's own space, 0.28 down from its origin, so the hand and the
  // pistol under it move with the arm.
  hand.transform().setLocalPosition({0, -0.28f, 0});
  hand.transform().setLocalEulerAngles({90, 0, 0});
  riding::zvShooterWeapon& pistol = AddGun<riding::zvShooterWeapon>(scene, hand.transform(), kPistol);
  // ArmCharacter takes the finished pistol and its item id, so the gun has to exist first. The
  // arsenal it returns supplies the item list, the pistol's item and the equip area used below.
  const Arsenal arsenal = ArmCharacter(root, pistol, kPistol.itemId);
  // The slot index counts from 0, so this is the area's first slot.
  arsenal.items->EquipItemToCurrentEquipSlot(*arsenal.pistol, 0);
  root.AddComponent<riding::zvEquipAreaControl>()->area = arsenal.area0;
  root.AddComponent<riding::zvDrawHideShooterWeapons>();
  return root;
}

com::brennix::games::zvThirdPersonCamera& AddThirdPersonCamera(engine::SceneObject& cameraObject,
                                                               engine::Transform& target) {
  auto* camera = cameraObject.AddComponent<com::brennix::games::zvThirdPersonCamera>();
  // The rows are copied, so changing this camera's states leaves the table as it was for the next
  // camera. In each row the distance lies between its min and max, as 1.7 lies between 1 and 2.5
  // for Aiming.
  camera->states.assign(std::begin(kCameraStates), std::end(kCameraStates));
  camera->mainTarget = &target;
  const engine::Vector3 f = target.forward();
  // Starts the camera on the target's heading, in degrees from +z towards +x: a forward of (0, 0,
  // 1) gives 0 and (1, 0, 0) gives 90. The y part is left out, so a tilted target still gives its
  // heading over the ground.
  camera->mouseX = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  return *camera;
}

}  // namespace scenes
