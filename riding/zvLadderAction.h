#pragma once
// The framework's ladder action: entering may require firm ground, and a moving match target
// is set to the climber's height.
#include "platform/packages/vLadderAction.h"

namespace com::brennix::games {

class zvLadderAction : public packages::vLadderAction {
 public:
  /// Enter only standing on the ground: not jumping, grounded and not rolling.
  bool useOnlyOnGrounded = false;

  void EnterLadderInput() override;
  /// A trigger with a moving match target first puts it at the character's height plus its
  /// offset (x and z kept), then the base enter places the character there.
  void EnterLadder() override;
};

}  // namespace com::brennix::games
