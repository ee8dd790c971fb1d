#pragma once
// The vehicle physics package's camera: follows its target vehicle from behind and above,
// smoothly, and never through a building: a sphere cast from the target towards the wanted
// place pulls it in front of whatever is in the way. Another component on the same object
// that drives the camera itself (a CameraDriver) takes over, and the follow stands by.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace packages {

/// Base of components that move the package camera's object themselves.
class CameraDriver : public engine::Component {};

class ChaseCamera : public engine::Component {
 public:
  /// The vehicle followed; while empty, the scene manager's active player vehicle.
  engine::Ref<engine::Transform> target;
  /// Metres behind the target and above it; the camera looks at `lookHeight` above it.
  float distance = 6.5f;
  float height = 2.2f;
  float lookHeight = 1.2f;
  /// Smoothing rates per second for the position and for turning behind the target.
  float followSpeed = 8;
  float turnSpeed = 4;
  /// Radius of the cast that keeps the camera out of walls, and the gap it leaves.
  float castRadius = 0.3f;
  /// What the camera cannot pass through: everything but vehicles, characters and triggers.
  uint32_t obstacleLayers = engine::Physics::DefaultRaycastLayers & ~(1u << engine::Layers::Vehicle) &
                            ~(1u << engine::Layers::Player) & ~(1u << engine::Layers::CharacterInVehicle);

  /// Jumps behind the target at once (on a new target or a teleport).
  void SnapBehindTarget();
  /// True unless another enabled CameraDriver on this object moves the camera.
  bool followsItself() const;

  void OnLateFrame() override;

 private:
  void Place(engine::Transform& followed, float positionBlend, float turnBlend);
  engine::Transform* followed() const;

  float yaw_ = 0;
  bool placed_ = false;
};

}  // namespace packages
