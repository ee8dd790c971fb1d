/*
 * Compiles the character template once, to match the header's extern declaration.
 */
#include "riding/zvCharacter.h"

template class packages::vCharacter<com::brennix::games::zvHealthController>;
