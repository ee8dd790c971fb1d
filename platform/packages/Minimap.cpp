/*
 * Draws a north-up map from pooled UI images. OnCreated builds the pools of street and item
 * images, hidden at first; each late frame then moves, resizes and shows as many as are needed and
 * hides the rest. Streets are handed over through SetStreets, while items come from a list kept in
 * the running engine's context, which MinimapItem fills and empties as it is enabled and disabled.
 * World x maps to map x and world z to map y, both measured from the target.
 */
#include "platform/packages/Minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/MinimapItem.h"

namespace packages {
namespace {

using engine::Vector2;

// The running engine's enabled items in the order they were enabled; reserved once, so enabling
// rarely allocates.
struct EnabledItems {
  EnabledItems() { items.reserve(1024); }
  std::vector<MinimapItem*> items;
};

std::vector<MinimapItem*>& Items() { return engine::Engine::Get().context().get<EnabledItems>().items; }

}  // namespace

// The search keeps an item from being listed twice, which would draw two marks for it.
// Registration order is also the order in which marks are handed out.
void Minimap::Register(MinimapItem& item) {
  auto& items = Items();
  if (std::find(items.begin(), items.end(), &item) == items.end()) items.push_back(&item);
}

void Minimap::Unregister(MinimapItem& item) { std::erase(Items(), &item); }

// Copies the streets, so the caller's span need not outlive the call. A negative maxStreets counts
// as 0 and keeps none.
void Minimap::SetStreets(std::span<const Street> streets) {
  streets_.assign(streets.begin(), streets.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                                         streets.size(), static_cast<size_t>(std::max(maxStreets, 0)))));
}

Minimap::Mark Minimap::MakeImage(const char* name, engine::Color color) {
  engine::SceneObject& o = object().scene().CreateObject(name, &transform());
  auto* r = o.AddComponent<engine::RectTransform>();
  auto* img = o.AddComponent<engine::Image>();
  img->color = color;
  img->raycastTarget = false;
  o.SetActive(false);
  return Mark{r, img, nullptr};
}

void Minimap::OnCreated() {
  group_ = GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = object().AddComponent<engine::CanvasGroup>();
  rect_ = GetComponent<engine::RectTransform>();
  if (!rect_) rect_ = object().AddComponent<engine::RectTransform>();
  if (!GetComponent<engine::Image>()) {
    auto* ground = object().AddComponent<engine::Image>();
    ground->color = groundColor;
    ground->raycastTarget = false;
  }
  // The pools are sized once here, so maxStreets and maxItems must be set before creation to
  // change the number of images.
  streetMarks_.reserve(static_cast<size_t>(std::max(maxStreets, 0)));
  itemMarks_.reserve(static_cast<size_t>(std::max(maxItems, 0)));
  // Streets first, so the marks draw over them.
  for (int i = 0; i < maxStreets; ++i) streetMarks_.push_back(MakeImage("Street", streetColor));
  for (int i = 0; i < maxItems; ++i) itemMarks_.push_back(MakeImage("Mark", engine::Color::white()));
}

void Minimap::Show(Mark& m, bool on) {
  if (!m.rect) return;
  engine::SceneObject& o = m.rect->object();
  if (o.activeSelf() != on) o.SetActive(on);
}

// Compares addresses without reading through the stored item pointer. The active check skips marks
// that are not on show.
engine::Image* Minimap::markOf(const MinimapItem& item) const {
  for (const Mark& m : itemMarks_)
    if (m.item == &item && m.rect && m.rect->object().activeSelf()) return m.image.get();
  return nullptr;
}

void Minimap::OnLateFrame() {
  if (!rect_) return;
  const engine::Vector3 c = target ? target->position() : engine::Vector3{};
  const Vector2 half = rect_->sizeDelta * 0.5f;
  // Map units per metre, taken from the shorter side: a 200 x 200 map with a radius of 80 gives
  // 100 / 80 = 1.25. A radius of 0 gives scale 0, which shrinks every street to nothing and hides
  // it.
  const float scale = worldRadius > 0 ? std::fmin(half.x, half.y) / worldRadius : 0.f;

  for (size_t i = 0; i < streetMarks_.size(); ++i) {
    Mark& m = streetMarks_[i];
    bool on = i < streets_.size() && m.rect;
    if (on) {
      const Street& s = streets_[i];
      // The street in map units, cut to the map's edge.
      const float x0 = std::fmax((s.x - c.x) * scale, -half.x), x1 = std::fmin((s.x + s.width - c.x) * scale, half.x);
      const float y0 = std::fmax((s.y - c.z) * scale, -half.y), y1 = std::fmin((s.y + s.height - c.z) * scale, half.y);
      // A street wholly outside the map ends up with its edges crossed after the cut. At 1.25
      // units per metre and a half width of 100, one from 70 to 100 m east spans 87.5 to 125, is
      // cut to 87.5 to 100, and is drawn 12.5 wide.
      on = x1 > x0 && y1 > y0;
      if (on) {
        m.rect->anchoredPosition = {(x0 + x1) / 2, (y0 + y1) / 2};
        m.rect->sizeDelta = {x1 - x0, y1 - y0};
      }
    }
    Show(m, on);
  }

  size_t used = 0;
  for (MinimapItem* item : Items()) {
    // Once the pool is used up, the items enabled last go without a mark. Items out of range take
    // no mark.
    if (used == itemMarks_.size()) break;
    if (!item->isActiveAndEnabled()) continue;
    const engine::Vector3 p = item->transform().position();
    const Vector2 at{(p.x - c.x) * scale, (p.z - c.z) * scale};
    if (std::fabs(at.x) > half.x || std::fabs(at.y) > half.y) continue;
    Mark& m = itemMarks_[used++];
    if (!m.rect) continue;
    m.rect->anchoredPosition = at;
    m.rect->sizeDelta = {item->size, item->size};
    m.image->color = item->color;
    m.item = item;
    Show(m, true);
  }
  shownItems_ = static_cast<int>(used);
  for (size_t i = used; i < itemMarks_.size(); ++i) {
    // Forgetting the item keeps a hidden mark from being matched to it later.
    itemMarks_[i].item = nullptr;
    Show(itemMarks_[i], false);
  }
}

}  // namespace packages
