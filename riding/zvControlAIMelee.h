#pragma once
// The framework's melee AI controller.
#include "platform/packages/vControlAIMelee.h"
#include "riding/zvControlAICombat.h"

extern template class packages::vControlAIMelee<com::brennix::games::zvControlAICombat>;

namespace com::brennix::games {

class zvControlAIMelee : public packages::vControlAIMelee<zvControlAICombat> {};

}  // namespace com::brennix::games
