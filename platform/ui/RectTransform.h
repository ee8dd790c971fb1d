#pragma once
// Layout of a UI element inside its parent's rectangle (a root canvas covers the safe area):
// anchors and pivot are fractions of the parent, positions and sizes are layout units (the
// canvas's scale turns them into pixels; pixels outside a canvas), y up.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  /// Stretches over the whole parent.
  void Fill() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  /// The element's rectangle in screen pixels (origin bottom left).
  Rect ScreenRect() const;
  /// Pixels per layout unit here: its root canvas's scale, 1 outside a canvas.
  float ScaleFactor() const;
};

}  // namespace engine
