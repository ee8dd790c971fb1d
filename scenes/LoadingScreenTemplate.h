#pragma once
// The loading screen the HUD creates on the way back to the menu.
#include "platform/engine/Template.h"

namespace scenes {

engine::Template LoadingScreenTemplate();

}  // namespace scenes
