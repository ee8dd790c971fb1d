#pragma once
// Look limits of a vehicle camera mode and the plain value pairs they are made of.

namespace com::brennix::games {

/// A value with the origin it started from.
struct zvFloatOrigin {
  float origin = 0;
  float current = 0;
  zvFloatOrigin() = default;
  /// Starts at its origin.
  explicit zvFloatOrigin(float o) : origin(o), current(o) {}
};

/// A value kept between two limits.
struct zvFloatMinMax {
  float min = 0;
  float max = 0;
  float current = 0;
  zvFloatMinMax() = default;
  zvFloatMinMax(float mn, float mx, float cur = 0) : min(mn), max(mx), current(cur) {}
};

struct zvCameraRotationLimit {
  /// Yaw limit: plus or minus `origin` degrees (Inside and Outside only).
  zvFloatOrigin horizontal{90};
  /// Pitch limits in degrees, in every mode.
  zvFloatMinMax vertical{-75, 75};
  /// Rotation smoothing rate per second.
  float rotationSpeed = 3;
};

}  // namespace com::brennix::games
