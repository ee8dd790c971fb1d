#pragma once
// The package's numbered behaviour presets: handling sets that scale a car's own figures,
// so a bus stays a bus under any of them.
#include <string_view>

namespace packages {

struct CarBehavior {
  std::string_view name;
  float grip = 1;         ///< scales every tyre's grip
  float torque = 1;       ///< scales the engine's torque
  float steering = 1;     ///< scales the steering lock
  float brakes = 1;       ///< scales the brake torque
  float driftGrip = 0.35f;  ///< rear lateral grip while the handbrake locks them
};

/// Presets 0..CarBehaviorCount-1.
inline constexpr int CarBehaviorCount = 7;
/// The preset of that number; numbers out of range give preset 0.
const CarBehavior& CarBehaviorPreset(int index);

}  // namespace packages
