#pragma once
// A camera: what part of the world is seen and how it maps to screen pixels
// (origin bottom left, y up, Screen::width x Screen::height).
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

/// A half-line; `direction` is a unit vector.
struct Ray {
  Vector3 origin;
  Vector3 direction;
  /// The point `distance` along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  /// Perspective unless set; orthographic cameras use orthographicSize instead of the field of view.
  bool orthographic = false;
  /// Layers drawn: bit n for layer n (all by default).
  uint32_t cullingMask = 0xFFFFFFFFu;
  /// Cameras draw in increasing depth, so the highest ends on top.
  float depth = 0;

  /// Vertical field of view in degrees, kept within [1, 179].
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float deg);
  /// Half the vertical extent seen by an orthographic camera, in metres; kept positive.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size);
  /// Near plane distance, kept at 0.01 or more and below the far plane.
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float d);
  /// Far plane distance, kept beyond the near plane.
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float d);
  /// Width over height of the screen.
  float aspect() const;

  /// The first enabled camera on an active object tagged "MainCamera", in hierarchy order; or nullptr.
  static Camera* main();

  /// The ray from the near plane through a screen pixel; the screen centre gives the forward ray.
  Ray ScreenPointToRay(Vector2 pixel) const;
  /// The pixel a world point appears at; z is its distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The world point at pixel (x, y) and distance z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

 private:
  /// Camera-space coordinates (x right, y up, z forward) of pixel (x, y) at depth z.
  Vector3 viewPoint(Vector2 pixel, float z) const;

  float fieldOfView_ = 60;
  float orthographicSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
};

}  // namespace engine
