#pragma once
// The driving camera: chases the followed vehicle from behind, orbits where the player drags it,
// cycles the rig's cameras, eases its field of view for a sprint and hides its camera while the
// player is out of the car. It drives the package chase camera's object: while it is enabled the
// package camera stands by, and once disabled (the final animation) the package camera takes over.
// It hears "ToggleCamera" with 1 or 0, as the car controller sends it on enter and exit.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/ChaseCamera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace world {

class CustomCamera : public packages::CameraDriver {
 public:
  /// The followed vehicle; the chase runs while it exists and is active.
  engine::Ref<engine::SceneObject> playerCar;
  /// The rig's cameras that `changecamera` cycles through, and the one in use.
  std::vector<engine::Ref<engine::Camera>> Allcamera;
  engine::Ref<engine::Camera> thisCam;
  /// The cameras' pivot, held at `pivotT` (its local position) every frame.
  engine::Ref<engine::Transform> pivot;
  engine::Vector3 pivotT;
  /// Index of `thisCam` in `Allcamera`.
  int32_t counter = 0;
  /// The rig's variant; 7 raises the pivot and moves camera 2 for the tall vehicle.
  int32_t car = 0;
  /// False while the player is out of the car: the camera is off and does not move.
  bool isRendering = true;
  /// Drags orbit the camera.
  bool useInput = true;
  /// A collider between the vehicle and the camera pulls the camera in front of it.
  bool useOcclusion = true;
  uint32_t occlusionLayerMask = engine::Physics::AllLayers;

  // The chase: metres behind and above, turning rate, tilt and pitch in degrees.
  float TPSDistance = 6;
  float TPSHeight = 2;
  float TPSRotationDamping = 5;
  float TPSTiltMaximum = 15;
  float TPSTiltAngle = 0;
  float TPSYawAngle = 0;
  float TPSPitchAngle = 7;
  float TPSOffsetX = 0;
  float TPSOffsetY = 0.5f;
  /// 1 faces the vehicle's front; any other value looks from behind.
  int32_t direction = -1;

  float targetFieldOfView = 60;
  float normalFOV = 50;
  float SprintFOV = 80;

  /// The drag orbit, degrees: yaw wraps past a full turn, pitch is held in [minOrbitY, maxOrbitY].
  float orbitX = 0, orbitY = 0;
  float minOrbitY = -20, maxOrbitY = 80;
  /// Degrees per ten pixels of drag.
  float orbitXSpeed = 50, orbitYSpeed = 50;
  /// Per second: how fast the orbit follows the drag.
  float orbitSmooth = 10;
  engine::Quaternion orbitRotation;

  /// The chase's working values: the place before the offsets, the turn behind the vehicle, and
  /// the pivot's pose after a reset.
  engine::Vector3 targetPosition;
  engine::Quaternion currentRotation, wantedRotation;
  engine::Vector3 collisionPos;
  engine::Quaternion collisionRot;

  /// Follows the object tagged "Player".
  void AssignPlayerCar();
  /// Follows `vehicle`.
  void AssignPlayerCar(engine::SceneObject& vehicle);
  /// Detaches the rig from its parent and stops following.
  void RemoveTarget();
  /// Eases the field of view to `SprintFOV` (true) or `normalFOV`.
  void SetSprintFOV(bool sprint);
  void ToggleCamera(bool on);
  /// The next camera of `Allcamera` (after the last, the first); cameras 0, 1 and 3 ride on the
  /// vehicle from then on, camera 2 stays on the rig. Nothing happens with an empty list.
  void changecamera();
  /// Tilt, orbit and field of view back to rest; the camera and the pivot back on the rig's origin.
  void ResetCamera();
  /// A reset with the camera 0.98 m up on its parent.
  void returnToOriginalPoint();
  void FinalCameraAnimation();
  /// A drag of the screen by `delta` pixels turns the orbit (right yaws, up pitches down).
  void Drag(engine::Vector2 delta);

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void Chase(engine::Transform& vehicle);
  void Orbit();
  /// Where a collider between the vehicle and `wanted` lets the camera stand.
  engine::Vector3 Unoccluded(engine::Transform& vehicle, engine::Vector3 wanted);

  std::array<engine::RaycastHit, 8> hits_{};
};

}  // namespace world
