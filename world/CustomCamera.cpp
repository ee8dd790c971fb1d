/*
 * Follows a vehicle in two steps per frame. OnFrame holds the pivot, switches the current camera
 * on or off and eases its field of view; OnLateFrame then places and aims the rig through Chase
 * and lets Orbit ease the orbit turn towards the dragged angles. Because Chase runs before Orbit,
 * a drag reaches the rig's pose one late frame later. The setters only change targets and flags
 * that these steps read.
 */
#include "world/CustomCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace world {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Seconds after the start during which the camera turns with the vehicle at once instead of easing.
constexpr double kSnapSeconds = 1;
// The camera ahead of or behind a tall vehicle: the pivot's height and camera 2's place.
constexpr int32_t kTallRig = 7;
constexpr float kTallPivotHeight = 1.7f;
constexpr Vector3 kTallFarCamera{0, 2.19f, 14.15997f};
constexpr float kOriginalHeight = 0.98f;
constexpr float kRestFieldOfView = 60;
// How fast the field of view eases, per second.
constexpr float kFovRate = 5;
// The gap an occluding collider leaves in front of the camera.
constexpr float kOcclusionGap = 0.2f;
}  // namespace

void CustomCamera::OnCreated() {
  ReceiveMessage("ToggleCamera", [this](const engine::MessageArg& a) {
    // A message whose argument is not an int is ignored.
    if (const int* on = std::get_if<int>(&a)) ToggleCamera(*on != 0);
  });
}

void CustomCamera::OnStarted() {
  // A camera set beforehand wins over the counter. With a counter outside the list thisCam stays
  // empty, and OnFrame then does no more than hold the pivot.
  if (!thisCam && counter >= 0 && counter < static_cast<int32_t>(Allcamera.size())) thisCam = Allcamera[counter];
  if (car != kTallRig) return;
  // Changes the stored position, not the pivot itself, because OnFrame copies pivotT to the pivot
  // every frame.
  pivotT.y = kTallPivotHeight;
  if (Allcamera.size() > 2 && Allcamera[2]) Allcamera[2]->transform().setLocalPosition(kTallFarCamera);
}

void CustomCamera::AssignPlayerCar() {
  playerCar = engine::Engine::Get().FindWithTag("Player");
}

void CustomCamera::AssignPlayerCar(engine::SceneObject& vehicle) { playerCar = &vehicle; }

void CustomCamera::RemoveTarget() {
  transform().SetParent(nullptr);
  playerCar.reset();
}

void CustomCamera::SetSprintFOV(bool sprint) { targetFieldOfView = sprint ? SprintFOV : normalFOV; }

void CustomCamera::ToggleCamera(bool on) { isRendering = on; }

void CustomCamera::FinalCameraAnimation() { setEnabled(false); }

void CustomCamera::changecamera() {
  const auto count = static_cast<int32_t>(Allcamera.size());
  if (count == 0) return;
  for (const auto& c : Allcamera)
    if (c) c->object().SetActive(false);
  // With 4 cameras, 1 goes to 2 and 3 goes back to 0; a negative counter also starts again at 0.
  counter = counter < 0 || counter + 1 >= count ? 0 : counter + 1;
  thisCam = Allcamera[counter];
  engine::Camera* cam = thisCam.get();
  // An empty slot still becomes the current one, with all listed cameras off; the next call moves
  // on past it.
  if (!cam) return;
  cam->object().SetActive(true);
  const bool ridesOnVehicle = counter == 0 || counter == 1 || counter == 3;
  if (ridesOnVehicle && playerCar) cam->transform().SetParent(&playerCar->transform());
}

void CustomCamera::ResetCamera() {
  TPSTiltAngle = 0;
  collisionPos = Vector3::zero();
  collisionRot = Quaternion::identity();
  if (engine::Camera* cam = thisCam.get()) {
    cam->transform().setLocalPosition(Vector3::zero());
    cam->transform().setLocalRotation(Quaternion::identity());
    cam->orthographic = false;
  }
  if (engine::Transform* p = pivot.get()) {
    // The position lasts only until the next OnFrame, which puts the pivot back at pivotT; the
    // rotation stays.
    p->setLocalPosition(collisionPos);
    p->setLocalRotation(collisionRot);
  }
  // orbitRotation is not touched, so Orbit eases the view back to rest instead of jumping there.
  orbitX = orbitY = 0;
  targetFieldOfView = kRestFieldOfView;
}

void CustomCamera::returnToOriginalPoint() {
  ResetCamera();
  if (engine::Camera* cam = thisCam.get()) {
    Vector3 p = cam->transform().localPosition();
    p.y = kOriginalHeight;
    cam->transform().setLocalPosition(p);
  }
}

void CustomCamera::Drag(engine::Vector2 delta) {
  if (!useInput) return;
  // At the default speed of 50 one pixel turns the orbit by 5 degrees. The limits are applied
  // later, in Orbit.
  orbitX += delta.x * orbitXSpeed / 10;
  orbitY -= delta.y * orbitYSpeed / 10;
}

void CustomCamera::OnFrame() {
  if (engine::Transform* p = pivot.get()) p->setLocalPosition(pivotT);
  engine::Camera* cam = thisCam.get();
  if (!isRendering) {
    if (cam && cam->object().activeSelf()) cam->object().SetActive(false);
    return;
  }
  if (!cam) return;
  if (!cam->object().activeSelf()) cam->object().SetActive(true);
  if (!playerCar) return;
  const float fov = cam->fieldOfView();
  // At 0.02 s per frame this closes a tenth of the gap; the clamp keeps a frame longer than 0.2 s
  // from overshooting the target.
  cam->setFieldOfView(fov + (targetFieldOfView - fov) * Clamp01(kFovRate * engine::Time::deltaTime()));
}

void CustomCamera::OnLateFrame() {
  engine::SceneObject* vehicle = playerCar.get();
  // While the vehicle is inactive the rig stays where it was last placed.
  if (!isRendering || !vehicle || !vehicle->activeInHierarchy()) return;
  Chase(vehicle->transform());
  Orbit();
}

void CustomCamera::Chase(engine::Transform& vehicle) {
  const float dt = engine::Time::deltaTime();
  // For any direction but 1 the two half turns cancel out, leaving the vehicle's own rotation and
  // a camera behind it. Direction 1 leaves a single half turn, so the camera stands ahead and
  // looks back.
  wantedRotation = vehicle.rotation() * Quaternion::AngleAxis(direction == 1 ? 0.f : 180.f, Vector3::up()) *
                   Quaternion::AngleAxis(180, Vector3::up());
  // The exponential keeps the easing nearly the same at any frame rate: with a damping of 5, a
  // 0.02 s frame covers about 9.5% of the remaining turn.
  currentRotation = engine::Time::time() <= kSnapSeconds
                        ? wantedRotation
                        : Quaternion::Nlerp(currentRotation, wantedRotation, 1 - std::exp(-TPSRotationDamping * dt));
  const Vector3 target = vehicle.position();
  targetPosition = target - (currentRotation * orbitRotation) * Vector3::forward() * TPSDistance +
                   Vector3::up() * TPSHeight;
  engine::Transform& self = transform();
  self.setPosition(useOcclusion ? Unoccluded(vehicle, targetPosition) : targetPosition);
  self.LookAt(target);
  // Must follow LookAt, as the shift runs along the right and up axes it has just set. The rig is
  // not aimed again, so the vehicle sits off the centre of the view.
  self.setPosition(self.position() + self.right() * TPSOffsetX + self.up() * TPSOffsetY);
  const float tilt = Clamp(-TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
  // The pitch shrinks a little with the frame time: 7 degrees become 6.965 at 0.02 s.
  self.setRotation(self.rotation() *
                   Quaternion::Euler(TPSPitchAngle * (1 - 0.25f * Clamp01(dt)), 0, TPSYawAngle + tilt));
}

void CustomCamera::Orbit() {
  orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
  // 365 becomes 5, which is the same turn. One full turn at most is taken off per call, so a
  // larger excess is worked off over later frames.
  if (orbitX < -360) orbitX += 360;
  if (orbitX > 360) orbitX -= 360;
  orbitRotation =
      Quaternion::Nlerp(orbitRotation, Quaternion::Euler(orbitY, orbitX, 0), orbitSmooth * engine::Time::deltaTime());
}

Vector3 CustomCamera::Unoccluded(engine::Transform& vehicle, Vector3 wanted) {
  const Vector3 from = vehicle.position() + Vector3::up() * TPSHeight;
  const Vector3 ray = wanted - from;
  const float length = ray.magnitude();
  // Avoids dividing by a length of almost zero when the ray is normalised below.
  if (length < 1e-4f) return wanted;
  const int n = engine::Physics::RaycastAll(from, ray / length, hits_, length, occlusionLayerMask,
                                            engine::QueryTriggerInteraction::Ignore);
  float nearest = length;
  for (int i = 0; i < n; ++i) {
    const engine::Collider* c = hits_[i].collider.get();
    // The vehicle's own colliders are skipped, or its body would pull the camera in. The smallest
    // distance is kept, so the order of the hits does not matter.
    if (c && !c->transform().IsChildOf(vehicle)) nearest = std::min(nearest, hits_[i].distance);
  }
  // A hit at 4 m puts the camera 3.8 m along the ray. A hit nearer than the gap leaves it at the
  // ray's start rather than on the far side.
  return nearest < length ? from + ray / length * std::max(0.f, nearest - kOcclusionGap) : wanted;
}

}  // namespace world
