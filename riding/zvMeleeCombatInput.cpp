/*
 * Compiles the melee input template once here, over this game's third-person input.
 */
#include "riding/zvMeleeCombatInput.h"

template class packages::vMeleeCombatInput<com::brennix::games::zvThirdPersonInput>;
