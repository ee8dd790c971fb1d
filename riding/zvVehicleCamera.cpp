/*
 * Moves the player's view during a ride. SetMainTarget binds a vehicle with its pivots and
 * settings, and the step callbacks then drive the pose until an empty target or a failed set-up
 * lets go. OnFrame handles the view change first and then the look axes, which add up into shared
 * look angles; the mode functions ease the camera towards those angles. A mode's settings name the
 * step in which it moves, so one that runs in the physics or late step works from the angles the
 * last OnFrame left. The callbacks do nothing until both a local camera and a target are set.
 */
#include "riding/zvVehicleCamera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace com::brennix::games {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Mode = zvVehicleCamera::VehicleCameraMode;

Quaternion LookRotation(engine::Vector2 look) { return Quaternion::Euler(look.y, look.x, 0); }

// Offsets up to the dead range are dropped; the rest are capped at the range.
float Offset(float v, float deadRange, float range) {
  // The value is not rescaled past the dead range: with a dead range of 0.05 and a range of 0.2,
  // 0.04 gives 0 but 0.06 gives 0.06. The Lerp in InsideCameraMode smooths that jump.
  if (std::fabs(v) <= deadRange) return 0;
  return engine::Mathf::Clamp(v, -std::fabs(range), std::fabs(range));
}

// A binding without a name is not in use and reads 0. The pointer turns the look only
// while it drags the look pad (or the left button is held), so moving the mouse across the
// window leaves the view alone.
float ReadAxis(const engine::GenericInput& in) {
  const std::string& name = in.name();
  if (name.empty()) return 0;
  float v = in.GetAxis();
  const bool pointerAxis = name == "Mouse X" || name == "Mouse Y";
  if (pointerAxis && !engine::Input::GetButton(engine::kLookPadButton) && !engine::Input::GetMouseButton(0)) {
    const engine::Vector2 d = engine::Engine::Get().input().pointerDelta();
    // Only the pointer's movement is taken out, instead of returning 0, so another device on the
    // same axis can still turn the view.
    v -= name == "Mouse X" ? d.x : d.y;
  }
  // A broken axis value must not poison the accumulated look.
  return std::isfinite(v) ? v : 0.f;
}

}  // namespace

void zvVehicleCamera::SetMainTarget(engine::Transform* target, VehicleCameraMode mode, engine::Transform* inside,
                                    engine::Transform* outside, std::shared_ptr<zvInsideModeData> insideData,
                                    std::shared_ptr<zvOutsideModeData> outsideData,
                                    std::shared_ptr<zvOrbitModeData> orbitData) {
  if (!target) {
    Release();
    return;
  }
  // A failed check also drops the previous target, so the camera does not stay on the old vehicle.
  // Only the starting mode's pivot is required; the others may be empty and are tested when the
  // player cycles.
  const char* error = nullptr;
  if (!insideData && !outsideData && !orbitData)
    error = "All camera modes are not available. Please set at least one!";
  else if (mode == Mode::Orbit && !orbitData)
    error = "Camera OrbitModeData is null";
  else if (mode == Mode::Outside && (!outside || !outsideData))
    error = "Camera OutsidePivot or OutsideModeData is null";
  else if (mode == Mode::Inside && (!inside || !insideData))
    error = "Camera InsidePivot or InsideModeData is null";
  if (error) {
    if (debugMode) engine::Log::Error(error);
    Release();
    return;
  }
  mainTarget = target;
  insidePivot = inside;
  outsidePivot = outside;
  insideModeData = std::move(insideData);
  outsideModeData = std::move(outsideData);
  orbitModeData = std::move(orbitData);
  // Must follow the assignments above, because it parents the camera to one of the stored pivots.
  EnterMode(mode);
  if (orbitModeData && localCamera) {
    zvFloatMinMax& d = orbitModeData->distance;
    // Starts halfway along the zoom range, less the near plane: 4 to 8 with a near plane of 0.3
    // gives 5.7.
    d.current = (d.min + d.max) / 2 - localCamera->nearClipPlane();
  }
  input = {};
  look = {};
}

void zvVehicleCamera::Release() {
  // The local values become world values: the camera stays where its pivot had it, in the pivot's space.
  transform().SetParent(nullptr, false);
  cameraMode = Mode::None;
  mainTarget.reset();
  insidePivot.reset();
  outsidePivot.reset();
  insideModeData.reset();
  outsideModeData.reset();
  orbitModeData.reset();
}

void zvVehicleCamera::EnterMode(VehicleCameraMode mode) {
  cameraMode = mode;
  engine::Transform* pivot = mode == Mode::Inside ? insidePivot.get() : mode == Mode::Outside ? outsidePivot.get() : nullptr;
  if (pivot) {
    transform().SetParent(pivot, false);
    transform().setLocalPosition({});
    transform().setLocalRotation(Quaternion::identity());
    transform().setLocalScale(Vector3::one());
  } else if (mode == Mode::Orbit) {
    // Keeping the world pose lets the orbit easing start from where the camera was instead of
    // jumping.
    transform().SetParent(nullptr, true);
  }
}

// useMode matters only for cycling. SetMainTarget does not test it, so a ride can start in a mode
// that the view button will not return to.
bool zvVehicleCamera::Qualifies(VehicleCameraMode mode) const {
  switch (mode) {
    case Mode::Inside: return insideModeData && insideModeData->useMode && insidePivot;
    case Mode::Outside: return outsideModeData && outsideModeData->useMode && outsidePivot;
    case Mode::Orbit: return orbitModeData && orbitModeData->useMode;
    case Mode::None: break;
  }
  return false;
}

const zvCameraModeData* zvVehicleCamera::CurrentData() const {
  switch (cameraMode) {
    case Mode::Inside: return insideModeData.get();
    case Mode::Outside: return outsideModeData.get();
    case Mode::Orbit: return orbitModeData.get();
    case Mode::None: break;
  }
  return nullptr;
}

void zvVehicleCamera::UpdateCameraMode(zvUpdateMode step) {
  const zvCameraModeData* data = CurrentData();
  if (!data || data->updateMode != step) return;
  switch (cameraMode) {
    case Mode::Inside: InsideCameraMode(); break;
    case Mode::Outside: OutsideCameraMode(); break;
    case Mode::Orbit: OrbitCameraMode(); break;
    case Mode::None: break;
  }
}

void zvVehicleCamera::ChangeCameraViewInput() {
  if (lockCameraInput || cameraMode == Mode::None || !changeCameraViewInput.GetButtonDown()) return;
  // Each mode goes to the next one round the cycle that qualifies, else to the one after.
  static constexpr Mode kNext[][2] = {
      {Mode::None, Mode::None}, {Mode::Outside, Mode::Orbit}, {Mode::Orbit, Mode::Inside}, {Mode::Inside, Mode::Outside}};
  // The current mode's number picks the row, so kNext has to follow the enum's order. From Inside
  // without a usable outside pivot this reaches Orbit; if neither candidate qualifies, the mode
  // stays.
  for (Mode m : kNext[static_cast<int>(cameraMode)])
    if (Qualifies(m)) {
      EnterMode(m);
      return;
    }
}

void zvVehicleCamera::CameraInput() {
  input = {};
  if (!lockCameraInput) {
    input.x = ReadAxis(cameraXInput);
    input.y = ReadAxis(cameraYInput);
  }
  if (invertCameraInputHorizontal) input.x = -input.x;
  if (invertCameraInputVertical) input.y = -input.y;
  look = look + input;
  const zvCameraModeData* data = CurrentData();
  if (!data) return;
  const zvCameraRotationLimit& limit = data->rotationLimit;
  // Orbit yaw stays unbounded so the camera can circle the vehicle; the pivot modes are held
  // within the same angle to either side.
  if (cameraMode != Mode::Orbit) {
    const float h = std::fabs(limit.horizontal.origin);
    look.x = engine::Mathf::Clamp(look.x, -h, h);
  }
  look.y = engine::Mathf::Clamp(look.y, limit.vertical.min, limit.vertical.max);
  if (cameraMode == Mode::Inside) {
    // With a limit of 60, a look of 30 gives 0.5; a limit of 0 gives 0 instead of dividing by it.
    xLimitProportion = limit.horizontal.origin == 0 ? 0 : look.x / limit.horizontal.origin;
    yMaxLimitProportion = look.y > 0 && limit.vertical.max != 0 ? std::fmin(look.y / limit.vertical.max, 1.f) : 0;
  } else {
    xLimitProportion = yMaxLimitProportion = -1;
  }
}

void zvVehicleCamera::TurnLocallyTowardsLook(const zvCameraModeData& data) {
  transform().setLocalRotation(Quaternion::Nlerp(transform().localRotation(), LookRotation(look),
                                     data.rotationLimit.rotationSpeed * engine::Time::deltaTime()));
}

void zvVehicleCamera::InsideCameraMode() {
  if (!insideModeData) return;
  const zvInsideModeData& d = *insideModeData;
  // The proportion scales the head offset: 0.5 of a 0.2 range asks for 0.1 sideways, which then
  // has to exceed the dead range.
  const float ox = Offset(xLimitProportion * d.xMoveLookRange, d.xMoveLookDeadRange, d.xMoveLookRange);
  float oy = Offset(yMaxLimitProportion * d.yMaxMoveLookRange, d.yMoveLookDeadRange, d.yMaxMoveLookRange);
  const float z = oy != 0 && insidePivot ? insidePivot->localPosition().z : 0.f;
  const float t = engine::Mathf::Clamp01(d.positioningSpeed * engine::Time::deltaTime());
  transform().setLocalPosition(Vector3::Lerp(transform().localPosition(), {ox, oy, z}, t));
  TurnLocallyTowardsLook(d);
}

void zvVehicleCamera::OutsideCameraMode() {
  // Only the rotation changes here; the position stays at the pivot's origin, where EnterMode put
  // it.
  if (outsideModeData) TurnLocallyTowardsLook(*outsideModeData);
}

void zvVehicleCamera::CameraZoomInput() {
  if (cameraMode != Mode::Orbit || !orbitModeData || cameraZoomInput.name().empty()) return;
  zvFloatMinMax& d = orbitModeData->distance;
  // Positive input shortens the distance: from 6, an input of 0.1 at zoom speed 10 gives 5. The
  // result lives in the settings object, where SetMainTarget resets it.
  d.current = engine::Mathf::Clamp(d.current - ReadAxis(cameraZoomInput) * orbitModeData->zoomSpeed, d.min, d.max);
}

void zvVehicleCamera::OrbitCameraMode() {
  if (!orbitModeData || !mainTarget) return;
  const zvOrbitModeData& d = *orbitModeData;
  const float dt = engine::Time::deltaTime();
  const Quaternion goal = mainTarget->rotation() * LookRotation(look);
  // The clamp stops a long frame from overshooting: speed 10 over 0.2 seconds would be 2, and
  // becomes 1, which lands on the goal.
  transform().setRotation(Quaternion::Slerp(transform().rotation(), goal,
                                            engine::Mathf::Clamp01(d.rotationLimit.rotationSpeed * dt)));
  CameraZoomInput();
  // Uses the rotation just eased, not the goal, so the wanted point lies straight behind the
  // camera's present view. The target offset is added in world axes.
  const Vector3 wanted =
      mainTarget->position() + d.mainTargetOffset + transform().rotation() * Vector3{0, 0, -1} * d.distance.current;
  transform().setPosition(Vector3::Lerp(transform().position(), wanted, engine::Mathf::Clamp01(d.followSpeed * dt)));
}

void zvVehicleCamera::OnPhysicsStep() {
  if (ready()) UpdateCameraMode(zvUpdateMode::PhysicsStep);
}

void zvVehicleCamera::OnFrame() {
  if (!ready()) return;
  // Cycling comes before the look input so that the angles are clamped to the new mode's limits
  // before that mode uses them.
  ChangeCameraViewInput();
  CameraInput();
  UpdateCameraMode(zvUpdateMode::FrameStep);
}

void zvVehicleCamera::OnLateFrame() {
  if (ready()) UpdateCameraMode(zvUpdateMode::LateFrameStep);
}

}  // namespace com::brennix::games
