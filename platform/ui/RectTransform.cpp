#include "platform/ui/RectTransform.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Rect RectTransform::ScreenRect() const {
  Rect parent{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (Transform* p = transform().parent())
    if (auto* pr = p->object().GetComponentInParent<RectTransform>()) parent = pr->ScreenRect();
  float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
  float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
  float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
  float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace engine
