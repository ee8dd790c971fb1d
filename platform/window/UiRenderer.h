#pragma once
// Draws the UI model with ImGui in draw order: images (with their fill), texts, and the
// controls' own parts (slider track, input field text, drop-down box and list).
#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

namespace window {

class UiInput;

class UiRenderer {
 public:
  /// Into ImGui's background list of this frame; `pointer` in screen pixels, for hover.
  static void Draw(engine::Engine& engine, const UiInput& input, engine::Vector2 pointer);
};

}  // namespace window
