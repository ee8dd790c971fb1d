#include "scenes/DrivingCameraRig.h"

#include "platform/engine/SceneObject.h"

namespace scenes {

namespace {
struct CameraPlace {
  const char* name;
  engine::Vector3 position;
  engine::Vector3 euler;
};
// Relative to the pivot, which the chase holds behind and above the car looking at it: the chase
// view itself, the bonnet, far ahead looking back, and close behind the boot.
constexpr CameraPlace kCameras[] = {
    {"ChaseCamera", {0, 0, 0}, {0, 0, 0}},
    {"BonnetCamera", {0, -0.85f, 5.4f}, {-7, 0, 0}},
    {"FarCamera", {0, 1.5f, 16}, {12, 180, 0}},
    {"CloseCamera", {0, -0.6f, 2.5f}, {4, 0, 0}},
};
}  // namespace

DrivingCameraRig MakeDrivingCameraRig(engine::Scene& scene) {
  DrivingCameraRig rig;
  engine::SceneObject& root = scene.CreateObject("vehicleCamera");
  rig.object = &root;
  // An untagged lens on the rig itself: the package camera frames with it, and it lets the rig hear
  // the car's "ToggleCamera" even while its drawn camera is off.
  root.AddComponent<engine::Camera>()->setEnabled(false);
  rig.chaseCamera = root.AddComponent<packages::ChaseCamera>();
  auto* custom = root.AddComponent<world::CustomCamera>();
  rig.customCamera = custom;
  engine::SceneObject& pivot = scene.CreateObject("Pivot", &root.transform());
  rig.pivot = &pivot.transform();
  custom->pivot = rig.pivot;
  for (size_t i = 0; i < std::size(kCameras); ++i) {
    engine::SceneObject& o = scene.CreateObject(kCameras[i].name, &pivot.transform());
    o.setTag("MainCamera");
    o.transform().setLocalPosition(kCameras[i].position);
    o.transform().setLocalEulerAngles(kCameras[i].euler);
    auto* cam = o.AddComponent<engine::Camera>();
    rig.cameras[i] = cam;
    custom->Allcamera.emplace_back(cam);
    if (i != 0) o.SetActive(false);
  }
  custom->thisCam = rig.cameras[0];
  root.SetActive(false);
  return rig;
}

}  // namespace scenes
