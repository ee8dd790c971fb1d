#pragma once
// The vehicle physics package's camera: follows its target vehicle from behind and above,
// smoothly, and never through a building: a sphere cast from the target towards the wanted
// place pulls it in front of whatever is in the way. Its distance and height come from the
// vehicle's bounds, so a bus and a bike are each seen whole with the road ahead above them.
// Another component on the same object that drives the camera itself (a CameraDriver) takes
// over, and the follow stands by.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace packages {

/// Base of components that move the package camera's object themselves.
class CameraDriver : public engine::Component {};

/// Where a camera behind a vehicle stands, in the vehicle's frame turned only about the vertical:
/// `distance` behind its origin, `height` above it, looking at `lookHeight` above the origin.
struct ChaseFraming {
  float distance, height, lookHeight;

  /// Downward pitch of the view, degrees.
  static constexpr float kPitch = 12.f;
  /// Share of each half of the view (from its centre to its edges) that the vehicle may fill.
  static constexpr float kFill = 0.6f;

  /// The framing that keeps every corner of `vehicle` (its bounds in its own frame, origin on the
  /// ground, facing +z) inside the view of a lens with this vertical field of view (degrees) and
  /// aspect, the vehicle in the lower half and the road beyond its roof in the upper one.
  static ChaseFraming Fit(const engine::Bounds& vehicle, float fieldOfView, float aspect);
};

class ChaseCamera : public engine::Component {
 public:
  /// The vehicle followed; while empty, the scene manager's active player vehicle.
  engine::Ref<engine::Transform> target;
  /// Metres behind the target and above it; the camera looks at `lookHeight` above it.
  float distance = 6.5f;
  float height = 2.2f;
  float lookHeight = 1.2f;
  /// Sets the three above from the bounds of each new target's renderers and this object's camera lens.
  bool fitToTarget = true;
  /// Smoothing rates per second for the place relative to the target and for turning behind it;
  /// the target's own travel is followed at once, so a fast vehicle never leaves the camera behind.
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
  /// Fits the framing to `followed` when it is not the vehicle last fitted.
  void FitTo(engine::Transform& followed);

  float yaw_ = 0;
  bool placed_ = false;
  /// The camera's place relative to the followed vehicle, as last set.
  engine::Vector3 offset_;
  engine::Ref<engine::Transform> fitted_;
};

}  // namespace packages
