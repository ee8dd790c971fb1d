#pragma once
// What the package's actions (generic and ladder) use of the character on their object: its
// motor, found once at start and checked alive before each use.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vMonoBehaviour.h"
#include "platform/packages/vMotorCore.h"

namespace packages {

class vCharacterAction : public vMonoBehaviour {
 public:
  void OnStarted() override {
    for (const auto& c : object().components())
      if (auto* m = dynamic_cast<vMotorCore*>(c.get())) {
        motorComponent_ = c.get();
        motor_ = m;
        break;
      }
  }

 protected:
  /// The character's motor, or null when there is none (or it is gone).
  vMotorCore* motor() const { return motorComponent_ ? motor_ : nullptr; }
  /// Ends a custom action: physics and the locomotion state back.
  void ReleaseCharacter();
  /// Starts a custom action: the body follows the action (kinematic) and the state plays.
  void HoldCharacter(int stateHash);

 private:
  engine::Ref<engine::Component> motorComponent_;
  vMotorCore* motor_ = nullptr;
};

}  // namespace packages
