/*
 * Keeps a camera on an orbit around its target and hides characters that come too near the lens.
 * State changes, zoom and look input only set values. On each late frame place() eases `current_`
 * towards `target_`, casts back from the look point for walls, moves the transform and then fades
 * characters; Init() makes the same pass without easing. The wall cast and the fade query share
 * `hits_`, so the wall hits must be used up before the fade runs.
 */
#include "platform/packages/vThirdPersonCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/HumanoidRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace packages {
namespace {

// The character a collider belongs to: the nearest object up its parents that carries the rig.
engine::SceneObject* CharacterOf(const engine::Collider& c) {
  for (const engine::Transform* t = &c.transform(); t; t = t->parent())
    if (t->object().GetComponent<vHumanoid>()) return &t->object();
  return nullptr;
}

// How far the corners of the lens's near plane lie from its centre of projection: anything
// nearer may be cut open by the plane.
float NearCornerDistance(const engine::Camera* lens) {
  if (!lens) return 0;
  const float t = std::tan(lens->fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
  // With a 60 degree field of view, aspect 16:9 and a near plane at 0.3, t is 0.577 and the
  // corners lie about 0.46 away.
  return lens->nearClipPlane() * std::sqrt(1 + t * t * (1 + lens->aspect() * lens->aspect()));
}

}  // namespace

using engine::Mathf::Lerp;
using engine::Quaternion;
using engine::Vector3;

const vThirdPersonCameraState* vThirdPersonCamera::find(std::string_view stateName) const {
  for (const vThirdPersonCameraState& s : states)
    if (s.Name == stateName) return &s;
  return nullptr;
}

vThirdPersonCameraState* vThirdPersonCamera::find(std::string_view stateName) {
  return const_cast<vThirdPersonCameraState*>(std::as_const(*this).find(stateName));
}

void vThirdPersonCamera::SetStateDistance(std::string_view stateName, float distance) {
  vThirdPersonCameraState* s = find(stateName);
  if (!s || s->defaultDistance == distance) return;
  if (stateName == target_.Name) {
    // Shifts the kept distance by the state's change, so zoom survives: zoomed to 3 on a default
    // of 2.5, a new default of 3 gives 3.5, if the limits allow it.
    defaultDistance = std::clamp(defaultDistance + distance - s->defaultDistance, s->minDistance, s->maxDistance);
    target_.defaultDistance = distance;
  }
  // Written last, because the shift above needs the old value.
  s->defaultDistance = distance;
}

void vThirdPersonCamera::OnCreated() {
  ReceiveMessage("SnapBehindTarget", &vThirdPersonCamera::SnapBehindTarget);
  fadedRenderers_.reserve(64);
}

// Turns the hidden renderers back on, so a disabled camera leaves no character invisible.
void vThirdPersonCamera::OnDisabled() { ShowFaded(); }

bool vThirdPersonCamera::IsFaded(const engine::SceneObject& character) const {
  return std::any_of(faded_.begin(), faded_.end(), [&](const auto& f) { return f.get() == &character; });
}

void vThirdPersonCamera::ShowFaded() {
  for (const auto& r : fadedRenderers_)
    if (r) r->setEnabled(true);
  fadedRenderers_.clear();
  for (auto& f : faded_) f.reset();
}

void vThirdPersonCamera::FadeCharactersNear(Vector3 at) {
  const float reach = std::max(cullingRadius, NearCornerDistance(GetComponent<engine::Camera>()));
  std::array<engine::SceneObject*, kMaxFaded> near{};
  std::size_t count = 0;
  const int n = engine::Physics::OverlapSphere(at, reach, hits_, engine::Physics::AllLayers,
                                               engine::QueryTriggerInteraction::Ignore);
  for (int i = 0; i < n && count < kMaxFaded; ++i) {
    const engine::Collider* c = hits_[i].collider.get();
    engine::SceneObject* character = c ? CharacterOf(*c) : nullptr;
    // A character with several colliders takes one slot only.
    if (character && std::find(near.begin(), near.begin() + count, character) == near.begin() + count)
      near[count++] = character;
  }
  // The set changes only as the camera or a character moves in or out: show the last set, fade the new.
  bool same = true;
  // Compares slot by slot, so the same characters in another order also count as a change.
  for (std::size_t i = 0; i < kMaxFaded; ++i) same = same && faded_[i].get() == (i < count ? near[i] : nullptr);
  if (same) return;
  // Must come before the new fade: a character staying in the set still has its renderers off, and
  // the loop below would skip them and lose track of them.
  ShowFaded();
  for (std::size_t i = 0; i < count; ++i) {
    faded_[i] = near[i];
    near[i]->ForEachComponentInChildren<engine::Renderer>([&](engine::Renderer& r) {
      // A renderer that is already off is not recorded, so ShowFaded() won't turn on something
      // hidden for another reason.
      if (!r.enabled()) return;
      r.setEnabled(false);
      fadedRenderers_.push_back(&r);
    });
  }
}

void vThirdPersonCamera::OnStarted() {
  if (!states.empty()) target_ = current_ = states.front();
  // "Default" wins over the first state; with no states at all the built-in framing stays.
  if (const vThirdPersonCameraState* d = find("Default")) target_ = current_ = *d;
  defaultDistance = current_.defaultDistance;
  Init();
}

void vThirdPersonCamera::ChangeState(std::string_view stateName, bool smooth) {
  // Asking for the state in force changes nothing, so a caller may repeat it every frame without
  // losing the zoom.
  if (stateName == target_.Name) return;
  const vThirdPersonCameraState* s = find(stateName);
  if (!s) return;
  target_ = *s;
  current_.Name = s->Name;  // the framing blends in; the state is in force at once
  defaultDistance = s->defaultDistance;
  // Copies the framing at once, but `distance_` is left to place(), which still eases outwards.
  if (!smooth) current_ = *s;
}

void vThirdPersonCamera::SetMainTarget(engine::Transform* target) {
  mainTarget = target;
  Init();
}

void vThirdPersonCamera::Init() {
  current_ = target_;
  distance_ = defaultDistance;
  place(true);
}

void vThirdPersonCamera::RotateCamera(float x, float y) {
  if (lockCamera) return;
  mouseX = engine::Mathf::WrapAngle(mouseX + x * xMouseSensitivity * customSensitivity);
  mouseY = std::clamp(mouseY - y * yMouseSensitivity * customSensitivity, current_.yMinLimit, current_.yMaxLimit);
}

void vThirdPersonCamera::Zoom(float scroll) {
  if (lockCamera || scroll == 0) return;
  // A scroll of 0.1 takes a distance of 2.5 to 1.5.
  defaultDistance = std::clamp(defaultDistance - scroll * 10.f, target_.minDistance, target_.maxDistance);
}

void vThirdPersonCamera::SnapBehindTarget() {
  const engine::Transform* t = mainTarget.get();
  if (!t) return;
  const Vector3 f = t->forward();
  // A target facing straight up or down has no heading, so the old yaw stays. Facing +x gives 90
  // degrees.
  if (f.x != 0 || f.z != 0) mouseX = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  mouseY = std::clamp(10.f, current_.yMinLimit, current_.yMaxLimit);
  Init();
}

void vThirdPersonCamera::OnLateFrame() { place(false); }

void vThirdPersonCamera::place(bool immediate) {
  const engine::Transform* t = mainTarget.get();
  if (!t) return;
  // At 60 frames a second a `smooth` of 8 covers about 0.13 of the gap per frame; the clamp stops
  // a long frame from overshooting. Unscaled time keeps the blend independent of the game's time
  // scale.
  const float k = immediate ? 1.f : engine::Mathf::Clamp01(target_.smooth * engine::Time::unscaledDeltaTime());
  current_.height = Lerp(current_.height, target_.height, k);
  current_.right = Lerp(current_.right, target_.right, k);
  current_.fov = Lerp(current_.fov, target_.fov, k);
  current_.yMinLimit = target_.yMinLimit;
  current_.yMaxLimit = target_.yMaxLimit;
  // The limits switch without blending, so the pitch may now lie outside them even with no look
  // input.
  mouseY = std::clamp(mouseY, current_.yMinLimit, current_.yMaxLimit);

  const Quaternion orbit = Quaternion::Euler(mouseY, mouseX, 0);
  const Vector3 right = orbit * Vector3::right();
  lookPoint_ = t->position() + Vector3::up() * current_.height + right * (switchRight ? -current_.right : current_.right);
  const Vector3 back = -(orbit * Vector3::forward());
  // A wall between the look point and the camera pulls the camera in front of it.
  float wanted = defaultDistance * distanceScale;
  const int n = engine::Physics::SphereCastAll(lookPoint_, cullingRadius, back, hits_, wanted, cullingLayer,
                                               engine::QueryTriggerInteraction::Ignore);
  const engine::SceneObject& targetObject = t->object();
  for (int i = 0; i < n; ++i) {
    const engine::Collider* c = hits_[i].collider.get();
    // Skips the target's own colliders, which would otherwise pull the camera in. The first hit
    // left is used, which relies on hits being ordered nearest first.
    if (!c || c->object().transform().IsChildOf(targetObject.transform())) continue;
    wanted = std::max(0.2f, hits_[i].distance);
    break;
  }
  // Closing in is at once (never inside a wall); moving back out is smooth.
  distance_ = immediate || wanted < distance_ ? wanted : Lerp(distance_, wanted, k);
  transform().SetPositionAndRotation(lookPoint_ + back * distance_, orbit);
  if (auto* cam = GetComponent<engine::Camera>()) cam->setFieldOfView(current_.fov);
  // Runs after the move, since it measures from the new position.
  FadeCharactersNear(transform().position());
}

}  // namespace packages
