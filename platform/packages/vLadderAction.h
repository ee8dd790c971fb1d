#pragma once
// Ladders: a trigger volume at the ladder's foot offers it; the character's ladder action enters
// it on the enter button (or at once for an automatic ladder), climbs with the vertical axis and
// steps off at the top exit or at the foot.
#include "platform/engine/GenericInput.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vCharacterAction.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

/// On the ladder's trigger volume.
class vTriggerLadderAction : public vMonoBehaviour {
 public:
  /// Where the climber stands to start, facing the ladder (its forward).
  engine::Ref<engine::Transform> matchTarget;
  /// Where the climber steps off at the top.
  engine::Ref<engine::Transform> exitTop;
  /// Entered as soon as the character walks into the volume.
  bool autoAction = false;
  /// Metres per second up or down.
  float climbSpeed = 1.5f;
};

/// On the character.
class vLadderAction : public vCharacterAction {
 public:
  engine::GenericInput enterInput{"E", "A", "A"};
  engine::GenericInput exitInput{"Space", "X", "X"};
  engine::GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  /// The ladder in range (the last volume entered).
  engine::Ref<vTriggerLadderAction> targetLadderAction;
  bool isEnterLadder = false;
  bool isUsingLadder = false;

  /// Polls the enter button: starts the ladder when allowed.
  virtual void EnterLadderInput();
  /// Places the character at the ladder's match target and starts climbing.
  virtual void EnterLadder();
  /// Leaves the ladder: at the top exit when `atTop`, else where the character is.
  void ExitLadder(bool atTop);

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  /// The base rule for entering now (the enter button aside).
  bool CanEnter() const;
};

}  // namespace packages
