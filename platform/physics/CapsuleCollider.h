#pragma once
// A capsule collider: a cylinder with round caps along one local axis around `center`.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) {
    center_ = c;
    shapeChanged();
  }
  /// 0.5 unless set.
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = SanitizeExtent(r);
    shapeChanged();
  }
  /// End to end, caps included, 2 unless set; below twice the radius the capsule is a sphere.
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = SanitizeExtent(h);
    shapeChanged();
  }
  /// The axis: 0 x, 1 y (unless set), 2 z; other values are refused.
  int direction() const { return direction_; }
  void setDirection(int axis) {
    if (axis < 0 || axis > 2) return;
    direction_ = axis;
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
  }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
