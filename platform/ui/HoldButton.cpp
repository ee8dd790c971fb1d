#include "platform/ui/HoldButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine {

void HoldButton::OnCreated() {
  if (Button* b = GetComponent<Button>()) b->onClick.AddListener(this, &HoldButton::Tap, "Tap");
}

bool HoldButton::usable() const {
  if (!isActiveAndEnabled()) return false;
  const Button* b = GetComponent<Button>();
  return !b || b->IsInteractable();
}

void HoldButton::Push(bool down) {
  const std::string& name = binding.name();
  if (name.empty()) return;
  InputState& in = Engine::Get().input();
  if (asAxis || binding.isAxis()) {
    in.Queue({.type = InputEvent::Type::Axis, .name = name, .value = down ? axisValue : 0.f});
  } else if (std::optional<KeyCode> key = KeyFromName(name)) {
    in.Queue({.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = *key});
  } else {
    in.Queue({.type = down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp, .name = name});
  }
}

void HoldButton::Press() {
  if (held_ || !usable()) return;
  held_ = true;
  Push(true);
}

void HoldButton::Release() {
  tapping_ = false;
  if (!held_) return;
  held_ = false;
  Push(false);
}

void HoldButton::Tap() {
  if (pointerReleaseFrame_ == Time::frameCount() || held_) return;
  Press();
  tapping_ = held_;
  tapFrame_ = Time::frameCount();
}

void HoldButton::OnFrame() {
  // The press queued at the tap is applied at the start of the frame after it; the release
  // queued now is applied at the start of the next, so one frame sees the input held.
  if (tapping_ && Time::frameCount() > tapFrame_) Release();
}

void HoldButton::OnDisabled() { Release(); }

void HoldButton::OnBeginDrag(const PointerEventData&) { Press(); }

void HoldButton::OnEndDrag(const PointerEventData&) {
  if (!held_) return;
  Release();
  pointerReleaseFrame_ = Time::frameCount();
}

}  // namespace engine
