/*
 * Converts between screen pixels and world positions for perspective and orthographic views, and
 * finds the main camera. The setters keep lens values in ranges where the half extents stay above
 * zero. viewPoint turns a pixel and a depth into camera space, and ScreenPointToRay and
 * ScreenToWorldPoint carry its result into the world. WorldToScreenPoint does the same maths
 * backwards, so a change to one must be mirrored in the other.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {
constexpr float kMinNear = 0.01f;

// Non-finite settings are refused with a warning; the old value stays.
bool Finite(const Camera& c, const char* what, float v) {
  if (std::isfinite(v)) return true;
  Log::Warning("Camera on \"" + c.name() + "\": " + what + " must be a finite number; unchanged");
  return false;
}

float ScreenWidth() { return static_cast<float>(std::max(1, Screen::width())); }
float ScreenHeight() { return static_cast<float>(std::max(1, Screen::height())); }
}  // namespace

void Camera::setFieldOfView(float deg) {
  if (Finite(*this, "field of view", deg)) fieldOfView_ = std::clamp(deg, 1.f, 179.f);
}

void Camera::setOrthographicSize(float size) {
  if (Finite(*this, "orthographic size", size)) orthographicSize_ = std::max(size, 1e-3f);
}

void Camera::setNearClipPlane(float d) {
  if (!Finite(*this, "near plane", d)) return;
  near_ = std::max(d, kMinNear);
  // A near plane moved to or past the far plane pushes it outwards: near 1000 with far 1000 gives
  // far 1000.01.
  if (far_ <= near_) far_ = near_ + kMinNear;
}

void Camera::setFarClipPlane(float d) {
  if (Finite(*this, "far plane", d)) far_ = std::max(d, near_ + kMinNear);
}

float Camera::aspect() const { return ScreenWidth() / ScreenHeight(); }

Camera* Camera::main() {
  Camera* found = nullptr;
  Engine::Get().visitObjects([&](SceneObject& o) {
    // A tagged object without an enabled camera does not end the search.
    if (!o.activeInHierarchy() || !o.CompareTag(Tags::MainCamera)) return true;
    for (Camera* c : o.GetComponents<Camera>())
      if (c->isActiveAndEnabled()) {
        found = c;
        return false;
      }
    return true;
  });
  return found;
}

Vector3 Camera::viewPoint(Vector2 pixel, float z) const {
  // Maps pixels to -1..1 across the screen: x = 1440 of 1920 gives 0.5, the centre 0.
  float nx = pixel.x / ScreenWidth() * 2.f - 1.f, ny = pixel.y / ScreenHeight() * 2.f - 1.f;
  if (orthographic) return {nx * orthographicSize_ * aspect(), ny * orthographicSize_, z};
  float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {nx * tanHalf * aspect() * z, ny * tanHalf * z, z};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
  const Transform& t = transform();
  Vector3 onNear = viewPoint(pixel, near_);
  // Orthographic rays are parallel; perspective ones fan out from the camera.
  Vector3 dir = orthographic ? Vector3::forward() : onNear.normalized();
  return {t.position() + t.rotation() * onNear, t.rotation() * dir};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 v = Quaternion::Inverse(t.rotation()) * (world - t.position());
  float halfW, halfH;
  if (orthographic) {
    halfW = orthographicSize_ * aspect();
    halfH = orthographicSize_;
  } else {
    // A point on the camera plane has no pixel; nudging it keeps the result finite.
    float z = std::fabs(v.z) < Mathf::Epsilon ? std::copysign(Mathf::Epsilon, v.z) : v.z;
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Behind the camera z is negative, so both halves are too and the pixel comes out mirrored;
    // callers must check the returned z.
    halfW = tanHalf * aspect() * z;
    halfH = tanHalf * z;
  }
  return {(v.x / halfW + 1.f) * 0.5f * ScreenWidth(), (v.y / halfH + 1.f) * 0.5f * ScreenHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * viewPoint({screen.x, screen.y}, screen.z);
}

}  // namespace engine
