/*
 * Applies the package's change first, then announces the requested value to listeners.
 */
#include "riding/zvHealthController.h"

namespace com::brennix::games {

void zvHealthController::ChangeMaxHealth(int value) {
  vHealthController::ChangeMaxHealth(value);
  onChangeMaxHealth.Invoke(static_cast<float>(value));
}

}  // namespace com::brennix::games
