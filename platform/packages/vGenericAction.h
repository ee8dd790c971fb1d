#pragma once
// Generic actions: trigger volumes offer an action (a lever, a button) that the character's
// generic action performs on the action button (or at once when automatic) by playing the
// action's animator state as a custom action.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vCharacterAction.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

/// On an action's trigger volume.
class vTriggerGenericAction : public vMonoBehaviour {
 public:
  /// The base-layer state the character plays.
  std::string playAnimation = "Generic Action";
  /// Done as soon as it is the current action.
  bool autoAction = false;
  engine::GenericInput actionInput{"E", "A", "A"};
  /// The character faces the volume's forward while acting.
  bool useTriggerRotation = true;
  /// Raised with the character's object when this becomes its current action.
  engine::Event<engine::SceneObject*> OnValidate;
  engine::Event<> OnEnterTriggerAction;
  /// Raised when the action starts and when its animation ends.
  engine::Event<> OnDoAction;
  engine::Event<> OnEndAction;
};

/// On the character.
class vGenericAction : public vCharacterAction {
 public:
  /// The volumes the character is inside.
  std::vector<engine::Ref<vTriggerGenericAction>> actions;
  /// The current action.
  engine::Ref<vTriggerGenericAction> triggerAction;
  /// Trigger volumes are ignored.
  bool lockTriggerEvents = false;
  /// An action's animation is under way.
  bool doingCustomAction = false;

  /// The action in range nearest to the character, or null.
  vTriggerGenericAction* NearestAction() const;
  /// Picks the current action and reads its input.
  virtual void CheckForTriggerAction();
  /// The action button (or an automatic action) starts the current action when allowed.
  void TriggerActionInput();
  /// Starts the current action.
  void DoAction();

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void finishAction();
};

}  // namespace packages
