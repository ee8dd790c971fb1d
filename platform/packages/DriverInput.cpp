/*
 * Turns the player's axes into pedal values and bounds raw inputs.
 */
#include "platform/packages/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"

namespace packages {

DriverInput DriverInput::Player() {
  const float vertical = engine::Input::GetAxis("Vertical");
  // An axis of -0.4 gives throttle 0 and brake 0.4; the two are never pressed together.
  return {.throttle = std::max(vertical, 0.f),
          .brake = std::max(-vertical, 0.f),
          .handbrake = engine::Input::GetKey(engine::KeyCode::Space) ? 1.f : 0.f,
          .steer = engine::Input::GetAxis("Horizontal")};
}

// Infinity also reads as released, not as full.
float PedalInput(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
float SteerInput(float v) { return std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f; }

}  // namespace packages
