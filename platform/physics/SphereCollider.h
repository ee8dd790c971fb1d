#pragma once
// A sphere collider around `center` in its object's space; the largest scale axis scales it.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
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
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
  }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
