#pragma once
// Frame timing. Scaled time stops at time scale 0; unscaled ("real") time never does.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;           // scaled length of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // physics step; the game sets 0.0334
  int maxPhysicsStepsPerFrame = 8;
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  double physicsAccumulator = 0;
  int64_t frameCount = 0;
  bool inPhysicsStep = false;
  int64_t utcEpochSeconds = 1767225600;  // 2026-01-01T00:00:00Z for headless runs
  int localOffsetMinutes = 0;            // the device profile's time zone
};

class Time {
 public:
  /// Scaled length of the frame; inside a physics step, the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float s);
  static float timeScale();
  /// Negative scales are refused (kept at 0).
  static void setTimeScale(float s);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static int64_t frameCount();
  /// UTC now, in seconds since 1970 with a fractional part; follows the engine clock.
  static double utcNow();
  static int localOffsetMinutes();
};

}  // namespace engine
