#pragma once
// The UI model flattened into draw order: canvases by sorting order (hierarchy order
// among equals), each subtree depth-first, so a later element lies on top.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace window {

struct UiElement {
  engine::SceneObject* object;
  /// Screen pixels, origin bottom left.
  engine::Rect rect;
  /// Product of the canvas groups' alphas above and on it.
  float alpha;
  /// Every canvas group above lets the pointer reach it.
  bool blocksRaycasts;
};

class UiLayout {
 public:
  /// Active elements with a rect transform, in draw order.
  static std::vector<UiElement> Collect(engine::Engine& engine);
  /// The index of the top-most element at `point` that catches the pointer, or -1.
  static int HitTest(const std::vector<UiElement>& elements, engine::Vector2 point);
};

}  // namespace window
