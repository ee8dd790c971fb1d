#include "world/TouchLookPad.h"

#include "platform/engine/Engine.h"

namespace world {

namespace {
// The look bindings' on-screen names, which the character's look input reads.
constexpr std::string_view kLookX = "Mouse X", kLookY = "Mouse Y";
}  // namespace

void TouchLookPad::SetCameraAxes(engine::Vector2 axes) {
  axes_ = axes;
  if (!engine::Engine::Exists()) return;
  engine::InputState& in = engine::Engine::Get().input();
  in.SetVirtualAxis(kLookX, axes.x);
  in.SetVirtualAxis(kLookY, axes.y);
}

void TouchLookPad::OnDisabled() { SetCameraAxes({}); }

}  // namespace world
