#pragma once
// Measures a car's drifts and rates them in the diagnostic log.
#include "platform/engine/Component.h"
#include "platform/packages/CarController.h"
#include "platform/physics/Rigidbody.h"

namespace world {

class DriftDetector : public engine::Component {
 public:
  engine::Ref<packages::CarController> carController;
  float driftAngleThreshold = 30;     ///< degrees
  float driftSpeedThreshold = 45;     ///< km/h
  float driftDurationThreshold = 1.5f;
  float driftCooldownTime = 5;
  /// When the last rated drift ended (seconds on the game clock, which is double: a float
  /// start would blur the points of a drift late in a session); far in the past at first, so
  /// the first drift is rated.
  double lastDriftTime = -1e9;
  engine::Ref<engine::Rigidbody> carRigidbody;
  bool isTurning = false, isDrifting = false;
  double driftStartTime = 0;

  void OnStarted() override;
  void OnFrame() override;
  /// Marks the start of a drift now.
  void StartDrift();

 private:
  /// Ends the running drift and rates it when it lasted long enough, outside the cooldown.
  void EndDrift();
};

}  // namespace world
