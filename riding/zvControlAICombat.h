#pragma once
// The framework's combat AI controller (the melee AI's base).
#include "platform/packages/vControlAICombat.h"
#include "riding/zvControlAI.h"

namespace com::brennix::games {
using zvPackageControlAICombat = packages::vControlAICombat<zvPackageControlAI>;
}  // namespace com::brennix::games

extern template class packages::vControlAICombat<com::brennix::games::zvPackageControlAI>;

namespace com::brennix::games {

class zvControlAICombat : public zvPackageControlAICombat {};

}  // namespace com::brennix::games
