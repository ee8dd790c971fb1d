/*
 * Compiles the shooter-melee template once and assigns the game's bindings in the constructor,
 * which runs after the base constructor and so replaces whatever that set. Several actions share a
 * control, so a change to one binding has to be weighed against its partner.
 */
#include "riding/zvShooterMeleeInput.h"

template class packages::vShooterMeleeInput<com::brennix::games::zvMeleeCombatInput>;

namespace com::brennix::games {

using engine::GenericInput;

zvShooterMeleeInput::zvShooterMeleeInput() {
  // Mouse1 also drives blockInput below, and Mouse0 drives both shotInput and weakAttackInput.
  aimInput = GenericInput("Mouse1", "LT", "LT", true, false);
  shotInput = GenericInput("Mouse0", "RT", "RT", true, false);
  reloadInput = GenericInput("R", "LB", "LB");
  // Tab and RightStickClick are bound to strafeInput as well.
  switchCameraSideInput = GenericInput("Tab", "RightStickClick", "RightStickClick");
  scopeViewInput = GenericInput("Z", "RB", "RB");
  weakAttackInput = GenericInput("Mouse0", "RB", "RB");
  strongAttackInput = GenericInput("Alpha1", "RT", "RT", true, false);
  blockInput = GenericInput("Mouse1", "LB", "LB");
  horizontalInput = GenericInput("Horizontal", "LeftAnalogHorizontal", "Horizontal");
  verticalInput = GenericInput("Vertical", "LeftAnalogVertical", "Vertical");
  sprintInput = GenericInput("LeftShift", "LeftStickClick", "LeftStickClick");
  crouchInput = GenericInput("C", "Y", "Y");
  strafeInput = GenericInput("Tab", "RightStickClick", "RightStickClick");
  jumpInput = GenericInput("Space", "X", "X");
  rollInput = GenericInput("Q", "B", "B");
  rotateCameraXInput = GenericInput("Mouse X", "RightAnalogHorizontal", "Mouse X");
  rotateCameraYInput = GenericInput("Mouse Y", "RightAnalogVertical", "Mouse Y");
  cameraZoomInput = GenericInput("Mouse ScrollWheel", "", "");
}

}  // namespace com::brennix::games
