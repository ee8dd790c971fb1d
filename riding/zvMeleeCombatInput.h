#pragma once
// The framework's melee input (the rider locks it through SetLockMeleeInput).
#include "platform/packages/vMeleeCombatInput.h"
#include "riding/zvThirdPersonInput.h"

extern template class packages::vMeleeCombatInput<com::brennix::games::zvThirdPersonInput>;

namespace com::brennix::games {

class zvMeleeCombatInput : public packages::vMeleeCombatInput<zvThirdPersonInput> {};

}  // namespace com::brennix::games
