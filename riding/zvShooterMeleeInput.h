#pragma once
// The framework's shooter-melee input with the game's bindings.
#include "platform/packages/vShooterMeleeInput.h"
#include "riding/zvMeleeCombatInput.h"

extern template class packages::vShooterMeleeInput<com::brennix::games::zvMeleeCombatInput>;

namespace com::brennix::games {

class zvShooterMeleeInput : public packages::vShooterMeleeInput<zvMeleeCombatInput> {
 public:
  zvShooterMeleeInput();
  /// The key that toggles walking, as the settings number it.
  int toggleWalkKeyCode = 301;
};

}  // namespace com::brennix::games
