#pragma once
// The framework's ladder trigger: its match target may follow the climber's height.
#include "platform/packages/vLadderAction.h"

namespace com::brennix::games {

class zvTriggerLadderAction : public packages::vTriggerLadderAction {
 public:
  /// The match target stays where the scene put it; when false it moves to the climber's height.
  bool isStaticEnterMatchTarget = true;
  /// Metres above the climber's feet the moved match target sits.
  float enterMatchTargetYOffset = 0.1f;
};

}  // namespace com::brennix::games
