#include "world/DriftDetector.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace world {
namespace {

/// A steering input past this counts as turning.
constexpr float kTurningSteer = 0.5f;
/// m/s the car must move for a turn to count.
constexpr float kTurningSpeed = 1;
constexpr float kPointsPerSecond = 10;
/// Shorter than this a direction has none.
constexpr float kNoDirection = 1e-5f;

double Now() { return engine::Time::time(); }

}  // namespace

void DriftDetector::OnStarted() {
  if (!carController) carController = GetComponent<packages::CarController>();
  carRigidbody = GetComponent<engine::Rigidbody>();
}

void DriftDetector::OnFrame() {
  if (!carController || !carRigidbody) return;
  const engine::Vector3 velocity = carRigidbody->velocity();
  isTurning = std::fabs(carController->steerInput) > kTurningSteer && velocity.magnitude() > kTurningSpeed;
  if (isTurning) {
    const engine::Vector3 forward = transform().forward();
    const float angle = forward.magnitude() < kNoDirection || velocity.magnitude() < kNoDirection
                            ? 0.f
                            : engine::Vector3::Angle(forward, velocity.normalized());
    if (angle > driftAngleThreshold && carController->speed() > driftSpeedThreshold) {
      if (!isDrifting) StartDrift();
    } else if (isDrifting) {
      EndDrift();
    }
  } else if (isDrifting && Now() - driftStartTime >= driftDurationThreshold) {
    EndDrift();
  }
}

void DriftDetector::StartDrift() {
  isDrifting = true;
  driftStartTime = Now();
}

void DriftDetector::EndDrift() {
  isDrifting = false;
  const double now = Now();
  const double duration = now - driftStartTime;
  if (duration < driftDurationThreshold || now - lastDriftTime < driftCooldownTime) return;
  // The clock adds float frame times: a 2.7 s drift lasts 2.7000002 s. Hundredths of a point
  // keep that noise out of the score the log shows.
  const float points = static_cast<float>(std::round(duration * kPointsPerSecond * 100) / 100);
  if (points > 18 && points < 28)
    engine::Log::Info("<color=green>Good</color>");
  else if (points >= 28 && points < 45)
    engine::Log::Info("<color=green>excellent</color>");
  else if (points > 45)
    engine::Log::Info("<color=green>amazing</color>");
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, points).ptr;
  engine::Log::Info("Drift ended! Appreciation Points: " + std::string(digits, static_cast<size_t>(end - digits)));
  lastDriftTime = now;
}

}  // namespace world
