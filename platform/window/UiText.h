#pragma once
// Text laid out in a rectangle: wrapped at word boundaries, each line aligned on its own.
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Widgets.h"

struct ImDrawList;

namespace window {

class UiText {
 public:
  /// `rect` in screen pixels (origin bottom left) on a screen `screenH` high; `color` packed for ImGui.
  static void Draw(ImDrawList& dl, const std::string& text, const engine::Rect& rect, float screenH, float size,
                   unsigned color, engine::Text::Alignment alignment);
};

}  // namespace window
