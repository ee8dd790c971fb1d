/*
 * Assembles complete AI characters from components in a fixed order. Body makes the part common to
 * both kinds, the calling function adds the weapon manager and then the controller, and Finish
 * adds the behaviours that come after it. Tuning values are written straight onto the new
 * components, and the caller gets the controller back by reference. A separate helper lays out the
 * navigation surface, whose clearance is derived from the same humanoid radius.
 */
#include "scenes/AICharacterTemplates.h"

#include "platform/animation/Animator.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vAIAnimator.h"
#include "platform/packages/vAIRevive.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vProceduralPose.h"
#include "platform/packages/vRagdoll.h"
#include "platform/packages/vShooterManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvAIHeadtrack.h"
#include "riding/zvShooterWeapon.h"
#include "scenes/WeaponTemplates.h"

namespace scenes {

namespace riding = com::brennix::games;
using packages::HumanBone;

const CharacterLook kPedestrianLook{{0.72f, 0.32f, 0.2f, 1}, {0.85f, 0.66f, 0.5f, 1}, {0.2f, 0.28f, 0.45f, 1}};
const CharacterLook kShooterLook{{0.12f, 0.2f, 0.45f, 1}, {0.62f, 0.45f, 0.32f, 1}, {0.08f, 0.1f, 0.18f, 1}};

namespace {

/// The figure, its body and animator, and the navigation agent; the controller comes next.
engine::SceneObject& Body(engine::Scene& scene, engine::Vector3 position, const CharacterLook& look,
                          const std::string& name) {
  // Made on the first call and shared by all later characters, so a change to this controller
  // would reach each of them.
  static const auto controller = packages::MakeAIAnimatorController();
  engine::SceneObject& root = scene.CreateObject(name);
  root.transform().setPosition(position);
  BuildHumanoidFigure(scene, root, look);
  packages::AddHumanoidCapsule(root);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->setMass(packages::kHumanoidMass);
  body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  root.AddComponent<engine::Animator>()->setController(controller);
  // With updatePosition off the agent works out the route but does not move the transform itself,
  // which would otherwise compete with the rigidbody for the position.
  root.AddComponent<engine::NavigationAgent>()->updatePosition = false;
  return root;
}

/// What follows the controller: the pose, head track, ragdoll and revive behaviour.
void Finish(engine::SceneObject& root) {
  root.AddComponent<packages::vProceduralPose>();
  root.AddComponent<riding::zvAIHeadtrack>();
  root.AddComponent<packages::vRagdoll>();
  root.AddComponent<packages::vAIRevive>();
}
}  // namespace

riding::zvControlAIMelee& MakeMeleePedestrian(engine::Scene& scene, engine::Vector3 position,
                                             const CharacterLook& look, const std::string& name) {
  engine::SceneObject& root = Body(scene, position, look, name);
  // Added before the controller, so the manager is already on the object when the controller
  // arrives.
  root.AddComponent<packages::vMeleeManager>();
  auto* ai = root.AddComponent<riding::zvControlAIMelee>();
  ai->wanderRadius = 6.f;
  ai->combatRange = 1.f;
  ai->freeSpeed.walkSpeed = 1.4f;
  Finish(root);
  return *ai;
}

riding::zvControlAIShooter& MakeShooterAI(engine::Scene& scene, engine::Vector3 position, const CharacterLook& look,
                                         const std::string& name) {
  engine::SceneObject& root = Body(scene, position, look, name);
  // BuildHumanoidFigure, called from Body, adds this component and fills its rig, so the forearm
  // is there to hang the hand on.
  auto* figure = root.GetComponent<packages::vHumanoid>();
  engine::SceneObject& hand = scene.CreateObject("HandR", figure->rig[HumanBone::LowerArmR].transform.get());
  // The forearm segment is 0.28 long along local down, which puts the hand at its far end. The
  // quarter turn below brings the hand's forward axis onto the line of the arm.
  hand.transform().setLocalPosition({0, -0.28f, 0});
  hand.transform().setLocalEulerAngles({90, 0, 0});
  riding::zvShooterWeapon& gun = AddGun<riding::zvShooterWeapon>(scene, hand.transform(), kPistol);
  gun.damage = 8;
  gun.shootFrequency = 0.4f;
  // This is a finite count of 1,048,576 rounds, not a special value for endless ammunition.
  gun.totalAmmo = 1 << 20;  // a patrol never runs dry
  root.AddComponent<packages::vShooterManager>()->rWeapon = &gun;
  auto* ai = root.AddComponent<riding::zvControlAIShooter>();
  ai->combatRange = 12.f;
  // Detection reaches well past the combat range: a target 20 m away can be noticed while it is
  // still 8 m too far to fight.
  ai->detection.maxDetectDistance = 30.f;
  Finish(root);
  return *ai;
}

engine::NavigationSurface& AddNavigationSurface(engine::Scene& scene, engine::Vector3 center, engine::Vector2 size) {
  engine::SceneObject& o = scene.CreateObject("NavigationSurface");
  auto* surface = o.AddComponent<engine::NavigationSurface>();
  surface->settings.center = center;
  surface->settings.size = size;
  // The extra 0.15 m keeps paths further from obstacles than the capsule's own radius, leaving
  // room to drift off the line at corners.
  surface->settings.agentRadius = packages::kHumanoidRadius + 0.15f;
  return *surface;
}

}  // namespace scenes
