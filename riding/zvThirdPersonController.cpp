/*
 * Toggles crouching, with the ceiling check deciding whether the character may stand.
 */
#include "riding/zvThirdPersonController.h"

template class packages::vThirdPersonController<com::brennix::games::zvThirdPersonAnimator>;

namespace com::brennix::games {

void zvThirdPersonController::Crouch() {
  if (!isGrounded || customAction) return;
  AutoCrouch();
  // Passing true forces the ceiling test; with false the motor lets a crouching character stand
  // unchecked.
  if (isCrouching && CanExitCrouch(true)) {
    isCrouching = false;
    autoCrouch = false;
  } else {
    isCrouching = true;
    isSprinting = false;
  }
}

}  // namespace com::brennix::games
