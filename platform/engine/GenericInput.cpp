/*
 * Resolves one named binding for the current device and reads it from the engine's InputState. A
 * name is tried as a key first, then as a named button or axis, while an axis binding is turned
 * into press and release edges by comparing its value between frames. The device is shared by all
 * inputs, but the edge state and the key cache belong to each one.
 */
#include "platform/engine/GenericInput.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

GenericInput::Device GenericInput::device = GenericInput::Device::Keyboard;

GenericInput::GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName,
                           bool joystickIsAxis, bool mobileIsAxis)
    : keyboard(std::move(keyboardName)),
      joystick(std::move(joystickName)),
      mobile(std::move(mobileName)),
      joystickAxis(joystickIsAxis),
      mobileAxis(mobileIsAxis) {}

const std::string& GenericInput::name() const {
  switch (device) {
    case Device::Joystick: return joystick;
    case Device::Mobile: return mobile;
    case Device::Keyboard: break;
  }
  return keyboard;
}

bool GenericInput::isAxis() const {
  return (device == Device::Joystick && joystickAxis) || (device == Device::Mobile && mobileAxis);
}

// Caches misses as well as hits, so an axis name such as "Horizontal" is not searched for again.
// Switching device changes name(), which refreshes the cache.
std::optional<KeyCode> GenericInput::key() const {
  // Some 450 reads a frame: the name compares in a few bytes, the lookup walks every key name.
  const std::string& n = name();
  if (n != resolvedName_) {
    resolvedName_ = n;
    resolvedKey_ = KeyFromName(n);
  }
  return resolvedKey_;
}

bool GenericInput::GetButton() const {
  const std::string& n = name();
  if (n.empty()) return false;
  if (isAxis()) return GetAxis() != 0;
  const InputState& in = Engine::Get().input();
  if (auto k = key()) return in.GetKey(*k);
  return in.GetButton(n);
}

void GenericInput::track() {
  const long long frame = Time::frameCount();
  // GetButtonDown and GetButtonUp may both run in one frame; a second update would compare the
  // value with itself and lose the edge.
  if (frame == trackedFrame_) return;
  trackedFrame_ = frame;
  // Values of 0, 0.4, 0.7 and 0 on successive reads give down on the second and up on the fourth.
  const bool inUse = GetAxis() != 0;
  axisDown_ = inUse && !axisInUse_;
  axisUp_ = !inUse && axisInUse_;
  axisInUse_ = inUse;
}

bool GenericInput::GetButtonDown() {
  const std::string& n = name();
  if (n.empty()) return false;
  if (isAxis()) {
    track();
    return axisDown_;
  }
  const InputState& in = Engine::Get().input();
  if (auto k = key()) return in.GetKeyDown(*k);
  return in.GetButtonDown(n);
}

bool GenericInput::GetButtonUp() {
  const std::string& n = name();
  if (n.empty()) return false;
  if (isAxis()) {
    track();
    return axisUp_;
  }
  const InputState& in = Engine::Get().input();
  if (auto k = key()) return in.GetKeyUp(*k);
  return in.GetButtonUp(n);
}

float GenericInput::GetAxis() const {
  const std::string& n = name();
  if (n.empty()) return 0;
  const InputState& in = Engine::Get().input();
  if (!isAxis()) {
    if (auto k = key()) return in.GetKey(*k) ? 1.f : 0.f;
    if (in.GetButton(n)) return 1;
  }
  return in.GetAxis(n);
}

}  // namespace engine
