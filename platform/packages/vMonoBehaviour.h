#pragma once
// Base component of the character controller package and of the framework classes built on it.
#include "platform/engine/Component.h"

namespace packages {

class vMonoBehaviour : public engine::Component {};

}  // namespace packages
