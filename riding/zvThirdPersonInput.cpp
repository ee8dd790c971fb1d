/*
 * Decides whether a roll may start, adding this game's checks before the base's.
 */
#include "riding/zvThirdPersonInput.h"

template class packages::vThirdPersonInput<packages::vMonoBehaviour, com::brennix::games::zvThirdPersonController>;

namespace com::brennix::games {

bool zvThirdPersonInput::RollConditions() const {
  const zvThirdPersonController* c = cc.get();
  if (!c) return false;
  // The squared length 1e-10 means an input of at least 0.00001 counts as moving.
  const bool ok = c->isGrounded && c->input.sqrMagnitude() >= 1e-10f && !c->customAction &&
                  c->currentStamina > c->rollStamina && !c->isJumping && !c->isSliding;
  if (!ok) return false;
  // The base is asked only during a roll; otherwise the checks above suffice.
  return !c->isRolling || packages::vThirdPersonInput<packages::vMonoBehaviour, zvThirdPersonController>::RollConditions();
}

}  // namespace com::brennix::games
