#pragma once
// What a driver asks of a vehicle for its next physics steps: the player's keys or stick, an
// AI driver, or a parked car's brakes hand it to the car or the bike the same way.
namespace packages {

struct DriverInput {
  float throttle = 0;   ///< 0..1
  float brake = 0;      ///< 0..1
  float handbrake = 0;  ///< 0..1; above 0.5 the rear wheels lock
  float steer = 0;      ///< -1 (left)..1 (right)

  /// The player's: "Vertical" forward is throttle and back is brake, "Horizontal" steers and
  /// Space holds the handbrake.
  static DriverInput Player();
};

/// A pedal's input held to 0..1; a value that is not a number reads as released.
float PedalInput(float v);
/// A steering input held to -1..1; a value that is not a number reads as straight ahead.
float SteerInput(float v);

}  // namespace packages
