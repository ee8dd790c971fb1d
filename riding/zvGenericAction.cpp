/*
 * Keeps the current action in step with the nearest one before reading the input.
 */
#include "riding/zvGenericAction.h"

namespace com::brennix::games {

void zvGenericAction::CheckForTriggerAction() {
  if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
  packages::vTriggerGenericAction* nearest = NearestAction();
  if (!doingCustomAction && nearest != triggerAction.get()) {
    // Set before the events, so listeners already find the new action; a null nearest clears it
    // silently.
    triggerAction = nearest;
    if (nearest) {
      nearest->OnValidate.Invoke(&object());
      nearest->OnEnterTriggerAction.Invoke();
    }
  }
  TriggerActionInput();
}

}  // namespace com::brennix::games
