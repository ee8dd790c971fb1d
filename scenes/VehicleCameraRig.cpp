/*
 * Assembles the vehicle camera's rig and child lens, and supplies the framing and seat-view
 * numbers used with it.
 */
#include "scenes/VehicleCameraRig.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

com::brennix::games::zvVehicleCamera& MakeVehicleCameraRig(engine::Scene& scene) {
  engine::SceneObject& rig = scene.CreateObject("VehicleCamera");
  engine::SceneObject& lens = scene.CreateObject("Camera", &rig.transform());
  lens.setTag("MainCamera");
  auto* vehicleCamera = rig.AddComponent<com::brennix::games::zvVehicleCamera>();
  // The Camera sits on the child, so the rig's component has to be handed it explicitly.
  vehicleCamera->localCamera = lens.AddComponent<engine::Camera>();
  vehicleCamera->debugMode = true;
  rig.SetActive(false);
  return *vehicleCamera;
}

packages::ChaseFraming FrameForVehicleCamera(const engine::Bounds& vehicle) {
  // Keep this equal to the lens's real field of view, which MakeVehicleCameraRig leaves at the
  // component's default; otherwise the fitted distance is wrong.
  constexpr float kLensFieldOfView = 60, kLandscape = 16.f / 9.f;
  return packages::ChaseFraming::Fit(vehicle, kLensFieldOfView, kLandscape);
}

std::shared_ptr<com::brennix::games::zvInsideModeData> MakeInsideView() {
  // Each call makes a fresh object, so changing one holder's settings leaves the others alone.
  auto d = std::make_shared<com::brennix::games::zvInsideModeData>();
  d->xMoveLookRange = 0.12f;
  d->xMoveLookDeadRange = 0.02f;
  d->yMaxMoveLookRange = 0.08f;
  d->yMoveLookDeadRange = 0.02f;
  return d;
}

}  // namespace scenes
