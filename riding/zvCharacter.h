#pragma once
// The framework's character: the package's character over the framework's health controller.
#include "platform/packages/vCharacter.h"
#include "riding/zvHealthController.h"

extern template class packages::vCharacter<com::brennix::games::zvHealthController>;

namespace com::brennix::games {

class zvCharacter : public packages::vCharacter<zvHealthController> {};

}  // namespace com::brennix::games
