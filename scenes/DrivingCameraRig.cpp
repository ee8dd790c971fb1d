#include "scenes/DrivingCameraRig.h"

#include <cmath>

#include "platform/engine/SceneObject.h"

namespace scenes {

using engine::Quaternion;
using engine::Vector3;

namespace {
struct CameraPlace {
  const char* name;
  /// Where the camera stands and the point it looks at, for a car at the origin facing +z.
  Vector3 at, lookAt;
};
// The chase view itself, over the bonnet, far ahead looking back, and close behind the boot.
constexpr CameraPlace kCameras[] = {
    {"ChaseCamera", {}, {}},
    {"BonnetCamera", {0, 1.25f, 0.9f}, {0, 0.5f, 14}},
    {"FarCamera", {0, 3.2f, 14}, {0, 0.8f, 0}},
    {"CloseCamera", {0, 1.9f, -3.9f}, {0, 0.9f, 0}},
};

/// The rig's pose as the chase holds it at rest behind a car at the origin facing +z: back and up,
/// looking at the car, raised along its own up, then pitched down a little more.
void RestPose(const world::CustomCamera& c, Vector3& outAt, Quaternion& outRotation) {
  const Vector3 back{0, c.TPSHeight, -c.TPSDistance};
  const Quaternion look = Quaternion::LookRotation(-back);
  outAt = back + look * Vector3::right() * c.TPSOffsetX + look * Vector3::up() * c.TPSOffsetY;
  outRotation = look * Quaternion::Euler(c.TPSPitchAngle, 0, c.TPSYawAngle);
}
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
  Vector3 restAt;
  Quaternion rest;
  RestPose(*custom, restAt, rest);
  const Quaternion toRig = Quaternion::Inverse(rest);
  for (size_t i = 0; i < std::size(kCameras); ++i) {
    const CameraPlace& place = kCameras[i];
    engine::SceneObject& o = scene.CreateObject(place.name, &pivot.transform());
    o.setTag("MainCamera");
    if (i != 0) {
      o.transform().setLocalPosition(toRig * (place.at - restAt));
      o.transform().setLocalRotation(toRig * Quaternion::LookRotation(place.lookAt - place.at));
    }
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
