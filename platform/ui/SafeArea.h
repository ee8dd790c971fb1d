#pragma once
// The part of the screen a canvas may lay out in: the screen less the device's cut-out
// and the strips that banners and medium rectangles reserve.
#include "platform/engine/Math.h"

namespace engine {

class Engine;

/// Screen pixels, origin bottom left. An ad view on an edge reserves the strip along that
/// edge (at a corner, whichever of its two strips leaves more room); a view in the middle
/// reserves nothing.
Rect SafeArea(Engine& engine);

}  // namespace engine
