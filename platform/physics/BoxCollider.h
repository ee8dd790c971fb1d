#pragma once
// A box collider: an oriented box around `center` in its object's space.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) {
    center_ = c;
    shapeChanged();
  }
  /// Full size along each axis, (1, 1, 1) unless set; negative sizes count as positive.
  Vector3 size() const { return size_; }
  void setSize(Vector3 s) {
    size_ = {SanitizeExtent(s.x), SanitizeExtent(s.y), SanitizeExtent(s.z)};
    shapeChanged();
  }
  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
  }

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
