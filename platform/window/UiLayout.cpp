/*
 * Flattens the active canvases into one list in painting order and finds the element under a point
 * by reading that list backwards. Collect picks and sorts the outermost canvases and AddSubtree
 * appends each one's objects; HitTest relies on that order to meet the top-most element first.
 */
#include "platform/window/UiLayout.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace window {
namespace {

// Alpha and blocks are passed by value, so a group affects its own object and those below it, but
// not its siblings: 0.5 inside 0.5 gives 0.25. An inactive object drops its whole subtree.
void AddSubtree(engine::SceneObject& o, float alpha, bool blocks, std::vector<UiElement>& out) {
  if (!o.activeInHierarchy()) return;
  for (engine::CanvasGroup* g : o.GetComponents<engine::CanvasGroup>())
    if (g->enabled()) {
      alpha *= g->alpha;
      blocks = blocks && g->blocksRaycasts;
    }
  // Added before its children, so they lie on top; without a rect transform only the object itself
  // is left out.
  if (auto* rt = o.GetComponent<engine::RectTransform>()) out.push_back({&o, rt->ScreenRect(), alpha, blocks});
  for (engine::Transform* child : o.transform().children()) AddSubtree(child->object(), alpha, blocks, out);
}

// A control catches the pointer even when it is disabled, so it still shields what lies behind it.
bool CatchesPointer(const engine::SceneObject& o) {
  if (auto* img = o.GetComponent<engine::Image>(); img && img->enabled() && img->raycastTarget) return true;
  return o.GetComponent<engine::Selectable>() != nullptr;
}

}  // namespace

std::vector<UiElement> UiLayout::Collect(engine::Engine& engine) {
  std::vector<engine::Canvas*> canvases;
  engine.visitObjects([&](engine::SceneObject& o) {
    auto* c = o.GetComponent<engine::Canvas>();
    // A nested canvas is drawn with its parent's subtree.
    const engine::Transform* parent = o.transform().parent();
    if (c && c->enabled() && o.activeInHierarchy() &&
        !(parent && parent->object().GetComponentInParent<engine::Canvas>()))
      canvases.push_back(c);
    return true;
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiElement> out;
  for (engine::Canvas* c : canvases) AddSubtree(c->object(), 1, true, out);
  return out;
}

int UiLayout::HitTest(const std::vector<UiElement>& elements, engine::Vector2 point) {
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    const UiElement& e = elements[static_cast<size_t>(i)];
    if (e.blocksRaycasts && e.rect.Contains(point) && CatchesPointer(*e.object)) return i;
  }
  return -1;
}

}  // namespace window
