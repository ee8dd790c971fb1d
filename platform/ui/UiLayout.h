#pragma once
// The UI model flattened into draw order: canvases by sorting order (hierarchy order
// among equals), each subtree depth-first, so a later element lies on top. Drawing, the
// pointer, the keyboard and the layout check all take this one order.
#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Canvas;
class Engine;
class SceneObject;
class Text;

struct UiElement {
  SceneObject* object;
  /// Screen pixels, origin bottom left.
  Rect rect;
  /// Product of the canvas groups' alphas above and on it.
  float alpha;
  /// Every canvas group above lets the pointer reach it.
  bool blocksRaycasts;
};

class UiLayout {
 public:
  /// Active elements with a rect transform, in draw order.
  static std::vector<UiElement> Collect(Engine& engine);
  /// The same into `out`, with `canvases` as scratch: nothing is allocated once both have grown.
  static void Collect(Engine& engine, std::vector<Canvas*>& canvases, std::vector<UiElement>& out);
  /// The index of the top-most element at `point` that catches the pointer, or -1.
  static int HitTest(const std::vector<UiElement>& elements, Vector2 point);
  /// A press at the element's centre reaches it or one of its children: nothing above covers it there.
  static bool Reachable(const std::vector<UiElement>& elements, size_t index);
  /// The element catches the pointer (a raycast-target image or a control).
  static bool CatchesPointer(const SceneObject& o);
  /// `o` is `ancestor` or lies below it.
  static bool Within(const SceneObject& o, const SceneObject& ancestor);
};

/// Pixels the text is drawn at: its size scaled with its canvas, never below Text::kMinPixelSize.
float TextPixelSize(const Text& text);

}  // namespace engine
