#include "scenes/VehicleCameraRig.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

namespace scenes {

com::brennix::games::zvVehicleCamera& MakeVehicleCameraRig(engine::Scene& scene) {
  engine::SceneObject& rig = scene.CreateObject("VehicleCamera");
  engine::SceneObject& lens = scene.CreateObject("Camera", &rig.transform());
  lens.setTag("MainCamera");
  auto* vehicleCamera = rig.AddComponent<com::brennix::games::zvVehicleCamera>();
  vehicleCamera->localCamera = lens.AddComponent<engine::Camera>();
  vehicleCamera->debugMode = true;
  rig.SetActive(false);
  return *vehicleCamera;
}

}  // namespace scenes
