/*
 * Follows one press across frames: the press frame resets the state, later frames add up travel,
 * and the release frame reports the result. Update has to run every frame to see both ends.
 */
#include "platform/packages/vPointerClick.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/UiLayout.h"

namespace packages {

bool vPointerClick::OnControl(engine::Vector2 screenPoint) {
  const std::vector<engine::UiElement> elements = engine::UiLayout::Collect(engine::Engine::Get());
  const int hit = engine::UiLayout::HitTest(elements, screenPoint);
  if (hit < 0) return false;
  // The element hit may be a child of the control, so the search climbs its parents; a disabled
  // control does not block the click.
  const engine::Selectable* control =
      elements[static_cast<size_t>(hit)].object->GetComponentInParent<engine::Selectable>();
  return control && control->IsInteractable();
}

bool vPointerClick::Update() {
  const engine::InputState& in = engine::Engine::Get().input();
  if (in.GetMouseButtonDown(0)) {
    // The press frame's delta is the jump to where it was pressed, not a drag.
    pressed_ = true;
    travel_ = 0.f;
    clean_ = !OnControl(in.mousePosition());
  } else if (pressed_) {
    // Path length is summed, not distance from the press: 5 pixels out and 5 back make 10, over
    // the limit of 8.
    travel_ += in.pointerDelta().magnitude();
    if (travel_ > kDragPixels) clean_ = false;
  }
  if (!in.GetMouseButtonUp(0)) return false;
  const bool click = pressed_ && clean_;
  pressed_ = false;
  return click;
}

}  // namespace packages
