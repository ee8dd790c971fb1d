#pragma once
// Draws the UI model with ImGui in draw order: images (with their fill), texts, and the
// controls' own parts (slider track, input field text, drop-down box and list).
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/UiLayout.h"

namespace engine {
class Engine;
}

namespace window {

class UiInput;
class PictureCache;

class UiRenderer {
 public:
  /// `elements` (the UI in draw order) into ImGui's background list of this frame, images that
  /// name a model with its picture; `pointer` in screen pixels, for hover.
  static void Draw(engine::Engine& engine, const std::vector<engine::UiElement>& elements, const UiInput& input,
                   const PictureCache& pictures, engine::Vector2 pointer);
};

}  // namespace window
