/*
 * Flattens the active canvases into one back-to-front list and answers pointer questions by
 * searching it from the end. Collect finds the root canvases, sorts them and has AddSubtree append
 * each tree. The elements hold object pointers and rectangles as they were at that moment, so the
 * list has to be collected again after the UI changes.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

// Alpha and blocking are passed by value, so a group affects its own object and those below but
// not its siblings: 0.5 inside 0.5 gives 0.25. A parent is added before its children and so lies
// under them. An object without a rect transform is left out, yet its children are still visited.
void AddSubtree(SceneObject& o, float alpha, bool blocks, std::vector<UiElement>& out) {
  if (!o.activeInHierarchy()) return;
  o.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
    if (!g.enabled()) return;
    alpha *= g.alpha;
    blocks = blocks && g.blocksRaycasts;
  });
  if (auto* rt = o.GetComponent<RectTransform>()) out.push_back({&o, rt->ScreenRect(), alpha, blocks});
  for (Transform* child : o.transform().children()) AddSubtree(child->object(), alpha, blocks, out);
}

}  // namespace

bool UiLayout::Within(const SceneObject& o, const SceneObject& ancestor) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->object() == &ancestor) return true;
  return false;
}

bool UiLayout::CatchesPointer(const SceneObject& o) {
  if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
  // The control's state is not asked: a disabled one still catches the pointer and shields what
  // lies under it.
  return o.GetComponent<Selectable>() != nullptr;
}

std::vector<UiElement> UiLayout::Collect(Engine& engine) {
  std::vector<Canvas*> canvases;
  std::vector<UiElement> out;
  Collect(engine, canvases, out);
  return out;
}

void UiLayout::Collect(Engine& engine, std::vector<Canvas*>& canvases, std::vector<UiElement>& out) {
  canvases.clear();
  out.clear();
  engine.visitObjects([&](SceneObject& o) {
    auto* c = o.GetComponent<Canvas>();
    // A nested canvas is drawn with its parent's subtree.
    const Transform* parent = o.transform().parent();
    // The search for an outer canvas starts at the parent, so a canvas does not find itself.
    // Listing a nested one here would add its elements twice; its own sorting order has no effect.
    if (c && c->enabled() && o.activeInHierarchy() && !(parent && parent->object().GetComponentInParent<Canvas>()))
      canvases.push_back(c);
    return true;
  });
  // Stable by sorting order, in place: a few canvases, and no buffer to allocate.
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j)
      std::swap(canvases[j - 1], canvases[j]);
  for (Canvas* c : canvases) AddSubtree(c->object(), 1, true, out);
}

int UiLayout::HitTest(const std::vector<UiElement>& elements, Vector2 point) {
  // The index is signed so that the loop can end below zero.
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    const UiElement& e = elements[static_cast<size_t>(i)];
    if (e.blocksRaycasts && e.rect.Contains(point) && CatchesPointer(*e.object)) return i;
  }
  return -1;
}

bool UiLayout::Reachable(const std::vector<UiElement>& elements, size_t index) {
  const UiElement& e = elements[index];
  const int hit = HitTest(elements, {e.rect.x + e.rect.width / 2, e.rect.y + e.rect.height / 2});
  // The hit may be a child, such as a label on a button. Only the centre is tried, so a control
  // with free edges but a covered centre is not reachable.
  return hit >= 0 && Within(*elements[static_cast<size_t>(hit)].object, *e.object);
}

float TextPixelSize(const Text& text) {
  const auto* rt = text.object().GetComponentInParent<RectTransform>();
  const float scale = rt ? rt->ScaleFactor() : 1;
  // The minimum applies after scaling: on a small screen the text stops shrinking while its
  // rectangle goes on, and it may no longer fit.
  return std::max(static_cast<float>(text.fontSize) * scale, Text::kMinPixelSize);
}

}  // namespace engine
