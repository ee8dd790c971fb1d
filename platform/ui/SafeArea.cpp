/*
 * Starts from the screen less its cut-out and lets each ad view in turn take a strip off what is
 * left.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

struct Edges {
  float left, bottom, right, top;
  // Each side is clamped first, so two negative sides cannot multiply into a positive area.
  float area() const { return std::max(right - left, 0.f) * std::max(top - bottom, 0.f); }
};

}  // namespace

Rect SafeArea(Engine& engine) {
  const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
  const DeviceProfile::Insets& cut = engine.device().cutout;
  Edges e{static_cast<float>(cut.left), static_cast<float>(cut.bottom), w - static_cast<float>(cut.right),
          h - static_cast<float>(cut.top)};
  constexpr float kTouch = 0.5f;
  for (const AdView& v : engine.overlays().adViews()) {
    const Rect down = v.PixelRect(w, h, engine.screen().dpi);
    const float left = down.x, right = down.x + down.width, top = h - down.y, bottom = h - down.y - down.height;
    // A view outside the remaining area costs nothing more.
    if (right <= e.left || left >= e.right || top <= e.bottom || bottom >= e.top) continue;
    Edges best = e;
    bool cut = false;
    const auto consider = [&](Edges c) {
      // The first strip is taken whatever its area, since the uncut `e` would otherwise win. On a
      // 1000 x 500 area, a 300 x 50 view in the top left corner leaves 450000 with the top strip
      // and 350000 with the left one, so the top goes.
      if (!cut || c.area() > best.area()) best = c;
      cut = true;
    };
    if (top >= h - kTouch) consider({e.left, e.bottom, e.right, std::min(e.top, bottom)});
    if (bottom <= kTouch) consider({e.left, std::max(e.bottom, top), e.right, e.top});
    if (left <= kTouch) consider({std::max(e.left, right), e.bottom, e.right, e.top});
    if (right >= w - kTouch) consider({e.left, e.bottom, std::min(e.right, left), e.top});
    e = best;
  }
  return {e.left, e.bottom, std::max(e.right - e.left, 0.f), std::max(e.top - e.bottom, 0.f)};
}

}  // namespace engine
