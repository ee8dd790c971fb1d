#pragma once
// A place to put back what fell below the world: on a road, facing along it, high enough for a
// vehicle to drop onto its wheels. Scenes place as many as they need; the world floor takes the
// nearest.
#include "platform/engine/Component.h"

namespace engine {

class ResetPoint final : public Component {};

}  // namespace engine
