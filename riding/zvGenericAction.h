#pragma once
// The framework's generic action: a new nearest action becomes current with its validation and
// enter events.
#include "platform/packages/vGenericAction.h"

namespace com::brennix::games {

class zvGenericAction : public packages::vGenericAction {
 public:
  /// With actions in range (or one set) and trigger events unlocked: a nearest action other than
  /// the current one becomes current, when none is running, raising its validation event with the
  /// character's object and its OnEnterTriggerAction; then the action input is read.
  void CheckForTriggerAction() override;
};

}  // namespace com::brennix::games
