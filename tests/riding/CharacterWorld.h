#pragma once
// The package's character world with the framework's player: capsule body, the
// controller chain, the shooter-melee input and a third-person camera as the main camera.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/zvShooterMeleeInput.h"
#include "riding/zvThirdPersonCamera.h"
#include "riding/zvThirdPersonController.h"
#include "tests/platform/packages/CharacterFixture.h"

namespace com::brennix::games::test {

class CharacterWorld : public packages::test::CharacterTest {
 protected:
  /// The character's parts before its controller: a body, a capsule and (unless `animated` is
  /// false) an animator with the package's controller.
  engine::SceneObject& Body(engine::Vector3 at, bool animated = true, const std::string& name = "Player") {
    engine::SceneObject& root = scene().CreateObject(name);
    root.setTag("Player");
    root.setLayer(engine::Layers::Player);
    root.transform().setPosition(at);
    packages::AddHumanoidCapsule(root);
    root.AddComponent<engine::Rigidbody>()->setMass(packages::kHumanoidMass);
    if (animated) root.AddComponent<engine::Animator>()->setController(packages::MakeCharacterAnimatorController());
    return root;
  }
  zvThirdPersonController& Controller(engine::SceneObject& body) { return *body.AddComponent<zvThirdPersonController>(); }
  /// A player with input and the main camera behind it.
  zvThirdPersonController& Player(engine::Vector3 at) {
    engine::SceneObject& body = Body(at);
    zvThirdPersonController& c = Controller(body);
    input = body.AddComponent<zvShooterMeleeInput>();
    engine::SceneObject& cam = scene().CreateObject("MainCamera");
    cam.setTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    camera = cam.AddComponent<zvThirdPersonCamera>();
    for (const char* s : {"Default", "Crouch", "Strafing", "Aiming", "CrouchingAiming", "CarRider_Boarding"})
      camera->states.push_back({s});
    camera->mainTarget = &body.transform();
    Frames(2);
    return c;
  }
  void Axis(const char* name, float value) {
    engine.input().Queue({.type = engine::InputEvent::Type::Axis, .name = name, .value = value});
  }
  void Key(engine::KeyCode k, bool down) {
    engine.input().Queue({.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, .key = k});
  }

  zvShooterMeleeInput* input = nullptr;
  zvThirdPersonCamera* camera = nullptr;
};

}  // namespace com::brennix::games::test
