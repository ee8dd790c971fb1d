/*
 * Compiles the melee controller template over the framework's combat class.
 */
#include "riding/zvControlAIMelee.h"

template class packages::vControlAIMelee<com::brennix::games::zvControlAICombat>;
