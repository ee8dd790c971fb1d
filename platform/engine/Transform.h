#pragma once
// Position, rotation and scale of a scene object, relative to its parent. The world pose
// is cached and worked out again only after a change of the transform or of a parent.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : object_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return object_; }
  /// Shares its object's lifetime, so Ref<Transform> empties with the object.
  const LifeHandle& life() const;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void setLocalPosition(Vector3 p) {
    localPosition_ = p;
    markDirty();
  }
  void setLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    markDirty();
  }
  void setLocalScale(Vector3 s) {
    localScale_ = s;
    markDirty();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 deg) { setLocalRotation(Quaternion::Euler(deg)); }

  Vector3 position() const { return world().position; }
  Quaternion rotation() const { return world().rotation; }
  /// World scale, ignoring rotation skew.
  Vector3 lossyScale() const { return world().scale; }
  void setPosition(Vector3 p);
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 deg) { setRotation(Quaternion::Euler(deg)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

  void Translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
  /// Rotates by Euler degrees about the local axes.
  void Rotate(Vector3 eulerDeg) { setLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

  Transform* parent() const { return parent_; }
  /// Reparents; with keepWorldPose the world position, rotation and scale stay as they are,
  /// otherwise the local values are kept. A parent that would make a cycle is refused.
  bool SetParent(Transform* newParent, bool keepWorldPose = true);
  Transform& root();
  size_t childCount() const { return children_.size(); }
  Transform& GetChild(size_t i) const { return *children_[i]; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  /// First descendant (depth-first) with that name; a name with '/' walks a path of children.
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class SceneObject;
  friend class Engine;
  void detachFromParent();
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
  };
  const WorldPose& world() const {
    if (dirty_) refresh();
    return world_;
  }
  void refresh() const;
  // A dirty transform has only dirty descendants, so marking stops at the first one.
  void markDirty() {
    if (!dirty_) markTreeDirty();
  }
  void markTreeDirty();

  SceneObject& object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable WorldPose world_;
  mutable bool dirty_ = true;
};

}  // namespace engine
