/*
 * Works out an element's pixel rectangle and scale by placing its ancestors first, from the root
 * down. Place recurses through ParentRect to a root canvas or the bare screen, then applies grid
 * cells or anchors on the way back. Nothing is cached, so each query sees the current screen size
 * and anchors and costs a walk up the hierarchy.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

struct Placed {
  Rect rect;
  float scale;  // pixels per layout unit
};

RectTransform* ParentRect(const RectTransform& rt) {
  const Transform* p = rt.transform().parent();
  return p ? p->object().GetComponentInParent<RectTransform>() : nullptr;
}

// The cell of `rt` when its parent is a grid: its place among the active laid-out siblings.
bool GridCell(const RectTransform& rt, const RectTransform& parent, const Placed& area, Rect& out) {
  auto* grid = parent.object().GetComponent<GridLayout>();
  // ParentRect may have skipped objects without a rect transform; only a direct child of the grid
  // takes a cell.
  if (!grid || !grid->enabled() || rt.transform().parent() != &parent.transform()) return false;
  int index = 0, count = 0;
  for (const Transform* child : parent.transform().children()) {
    const SceneObject& o = child->object();
    // The index is the number of active siblings before this one: with A active, B inactive and C
    // active, C gets index 1 of 2.
    if (&o == &rt.object()) index = count;
    if (o.activeSelf() && o.GetComponent<RectTransform>()) ++count;
  }
  out = grid->CellRect(area.rect, area.scale, index, count);
  return true;
}

Placed Place(const RectTransform& rt) {
  const RectTransform* parent = ParentRect(rt);
  Placed area;
  if (parent) {
    area = Place(*parent);
    Rect cell;
    // A cell replaces the element's own anchors, pivot and size; only the scale is passed on.
    if (GridCell(rt, *parent, area, cell)) return {cell, area.scale};
  } else if (const auto* canvas = rt.object().GetComponent<Canvas>()) {
    // A root canvas covers its whole area, whatever its own anchors say.
    Engine& e = Engine::Get();
    const Rect a = canvas->keepToSafeArea ? SafeArea(e)
                                          : Rect{0, 0, static_cast<float>(e.screen().width), static_cast<float>(e.screen().height)};
    return {a, canvas->ScaleFactorFor(a.width, a.height)};
  } else {
    area = {{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, 1};
  }
  const Rect& p = area.rect;
  const float k = area.scale;
  // Example along x: parent from 0 to 1000, anchors and pivot 0.5, size 100, position 10, scale 2.
  // Both anchors fall on 500, the width is 200, the pivot lands on 520 and the left edge on 420.
  // With the anchors apart, sizeDelta is added to the stretch between them.
  const float minX = p.x + p.width * rt.anchorMin.x, maxX = p.x + p.width * rt.anchorMax.x;
  const float minY = p.y + p.height * rt.anchorMin.y, maxY = p.y + p.height * rt.anchorMax.y;
  const float w = (maxX - minX) + rt.sizeDelta.x * k, h = (maxY - minY) + rt.sizeDelta.y * k;
  const float px = minX + (maxX - minX) * rt.pivot.x + rt.anchoredPosition.x * k;
  const float py = minY + (maxY - minY) * rt.pivot.y + rt.anchoredPosition.y * k;
  return {{px - w * rt.pivot.x, py - h * rt.pivot.y, w, h}, k};
}

}  // namespace

Rect RectTransform::ScreenRect() const { return Place(*this).rect; }

float RectTransform::ScaleFactor() const { return Place(*this).scale; }

}  // namespace engine
