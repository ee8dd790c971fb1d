/*
 * Compiles the combat controller template that the header declares extern.
 */
#include "riding/zvControlAICombat.h"

template class packages::vControlAICombat<com::brennix::games::zvPackageControlAI>;
