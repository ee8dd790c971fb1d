#pragma once
// A flat Bullet ground at the game's step and a walking character built of the package's
// chain over its plain health controller, with static boxes for ledges, beams and walls.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/packages/HumanoidBody.h"
#include "platform/packages/vCharacter.h"
#include "platform/packages/vCharacterAnimator.h"
#include "platform/packages/vHealthController.h"
#include "platform/packages/vThirdPersonController.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace packages::test {

using Character = vThirdPersonController<vThirdPersonAnimator<vThirdPersonMotor<vCharacter<vHealthController>>>>;

class CharacterTest : public engine::test::EngineTest {
 protected:
  static constexpr float kStep = 0.0334f;
  CharacterTest() {
    engine.time().fixedDeltaTime = kStep;
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
  }
  /// Frames of 1/60 s for `seconds`.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::SceneObject& Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
    engine::SceneObject& o = scene().CreateObject(name);
    o.transform().setPosition(center);
    o.AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }

  /// A character standing at `at` facing +z, started.
  Character& MakeCharacter(engine::Vector3 at, const std::string& name = "Hero") {
    engine::SceneObject& root = scene().CreateObject(name);
    root.transform().setPosition(at);
    AddHumanoidCapsule(root);
    root.AddComponent<engine::Rigidbody>()->setMass(kHumanoidMass);
    root.AddComponent<engine::Animator>()->setController(MakeCharacterAnimatorController());
    Character& c = *root.AddComponent<Character>();
    Frames(2);
    return c;
  }
  /// Drives the move input each frame for `seconds`, relative to the world.
  void Move(Character& c, engine::Vector2 axes, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      c.SetInput(axes, nullptr);
      Frames(1);
    }
  }
};

}  // namespace packages::test
