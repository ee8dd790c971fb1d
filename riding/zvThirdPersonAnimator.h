#pragma once
// The framework's animator layer (its input-parameter reset is ResetInputAnimatorParameters).
#include "platform/packages/vThirdPersonAnimator.h"
#include "riding/zvThirdPersonMotor.h"

extern template class packages::vThirdPersonAnimator<com::brennix::games::zvThirdPersonMotor>;

namespace com::brennix::games {

class zvThirdPersonAnimator : public packages::vThirdPersonAnimator<zvThirdPersonMotor> {};

}  // namespace com::brennix::games
