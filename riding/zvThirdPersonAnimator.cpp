/*
 * Compiles the animator layer template once here, over this game's motor.
 */
#include "riding/zvThirdPersonAnimator.h"

template class packages::vThirdPersonAnimator<com::brennix::games::zvThirdPersonMotor>;
