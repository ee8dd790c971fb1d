/*
 * Writes a constant sideways axis to the touch look pad on every frame while the running flag is
 * set, 0.5 with the default factors.
 */
#include "world/AutoRotateCameraOnRun.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SingleInstance.h"

namespace world {

using Known = engine::SingleInstance<AutoRotateCameraOnRun>;

AutoRotateCameraOnRun* AutoRotateCameraOnRun::Instance() { return Known::Get(); }

void AutoRotateCameraOnRun::OnCreated() { Known::SetIfNone(*this); }

void AutoRotateCameraOnRun::SetIsRunning(bool running) {
  isRunning = running;
  // OnFrame writes nothing once the flag is off, so the last yaw would stay on the pad without
  // this zero.
  if (!running && MC) MC->SetCameraAxes({});
}

void AutoRotateCameraOnRun::Restart() { engine::Engine::Get().scenes().ReloadActiveScene(); }

void AutoRotateCameraOnRun::OnFrame() {
  if (isRunning && MC) MC->SetCameraAxes({RotateSpeed * AutoRotationSmoother, 0});
}

}  // namespace world
