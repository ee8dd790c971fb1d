#pragma once
// The camera the player looks through while seated: inside (on the seat's camera pivot,
// looking around with a small head offset), outside (on the vehicle's outside pivot,
// turning in place) and orbit (free, following the vehicle at a zoomable distance).
// The car assistant gives it its target and settings, and releases it with empties.
#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Transform.h"
#include "platform/packages/vMonoBehaviour.h"
#include "riding/zvCameraModeData.h"

namespace com::brennix::games {

class zvVehicleCamera : public packages::vMonoBehaviour {
 public:
  enum class VehicleCameraMode : int { None = 0, Inside = 1, Outside = 2, Orbit = 3 };

  engine::GenericInput changeCameraViewInput{"C", "C", "C"};
  /// Look axes; the pointer's share of "Mouse X" and "Mouse Y" counts only while it drags the look pad.
  engine::GenericInput cameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  engine::GenericInput cameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  engine::GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
  bool invertCameraInputHorizontal = false;
  bool invertCameraInputVertical = true;
  /// Ignores the look and view-change input.
  bool lockCameraInput = false;
  engine::Ref<engine::Camera> localCamera;
  VehicleCameraMode cameraMode = VehicleCameraMode::None;
  std::shared_ptr<zvInsideModeData> insideModeData;
  std::shared_ptr<zvOutsideModeData> outsideModeData;
  std::shared_ptr<zvOrbitModeData> orbitModeData;
  /// Logs set-up errors.
  bool debugMode = false;
  engine::Ref<engine::Transform> mainTarget;
  engine::Ref<engine::Transform> insidePivot, outsidePivot;
  /// This frame's look input and the accumulated look angles in degrees (x yaw, y pitch).
  engine::Vector2 input, look;
  /// Look angles as fractions of their limits (inside mode; -1 in the others).
  float xLimitProportion = 0, yMaxLimitProportion = 0;

  /// Takes the target, its mode, pivots and settings; an empty target (or a failed set-up) releases.
  void SetMainTarget(engine::Transform* target, VehicleCameraMode mode, engine::Transform* inside,
                     engine::Transform* outside, std::shared_ptr<zvInsideModeData> insideData,
                     std::shared_ptr<zvOutsideModeData> outsideData, std::shared_ptr<zvOrbitModeData> orbitData);

  /// Runs the current mode when its settings update in `step`.
  void UpdateCameraMode(zvUpdateMode step);
  void InsideCameraMode();
  void OutsideCameraMode();
  void OrbitCameraMode();
  void CameraZoomInput();
  /// Cycles Inside, Outside, Orbit on a press, skipping modes that do not qualify.
  void ChangeCameraViewInput();
  void CameraInput();

  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  bool ready() const { return localCamera && mainTarget; }
  void Release();
  bool Qualifies(VehicleCameraMode mode) const;
  /// Places the camera as the mode wants it: on its pivot with a reset local pose, or free.
  void EnterMode(VehicleCameraMode mode);
  const zvCameraModeData* CurrentData() const;
  void TurnLocallyTowardsLook(const zvCameraModeData& data);
};

}  // namespace com::brennix::games
