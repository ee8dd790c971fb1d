/*
 * Keeps a tree of transforms in which the local values are the source and the world pose is
 * derived from them on demand. Setters given world values convert them to local ones through the
 * parent, then mark the subtree dirty; the next read of a world value refreshes it. Reparenting
 * changes the parent pointer and the parent's child list together, since path lookup, sibling
 * order and dirty marking walk those links.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace engine {

const LifeHandle& Transform::life() const { return object_.life(); }

// Asking the parent for world() refreshes it first, so the work climbs as far as the nearest clean
// ancestor. With an unrotated parent at x = 10 and scale 2, a local x of 1 lands at 12.
void Transform::refresh() const {
  if (parent_) {
    const WorldPose& p = parent_->world();
    world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
    world_.rotation = (p.rotation * localRotation_).normalized();
    world_.scale = Vector3::Scale(p.scale, localScale_);
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  dirty_ = false;
}

void Transform::markTreeDirty() {
  dirty_ = true;
  for (Transform* c : children_)
    if (!c->dirty_) c->markTreeDirty();
}

void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  markDirty();
}

void Transform::setRotation(Quaternion q) {
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
  markDirty();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPose& w = world();
  return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

// Undoes TransformPoint in reverse order: offset, rotation, scale. An axis with almost no scale
// cannot be inverted and gives 0 instead of infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPose& w = this->world();
  Vector3 s = w.scale;
  Vector3 v = Quaternion::Inverse(w.rotation) * (world - w.position);
  auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 d = worldTarget - position();
  if (d.sqrMagnitude() > 1e-12f) setRotation(Quaternion::LookRotation(d, up));
}

// A transform counts as its own child here, which lets SetParent refuse itself as parent with the
// same test.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  parent_ = nullptr;
  markDirty();
}

bool Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_) return true;
  if (newParent && newParent->IsChildOf(*this)) return false;
  // Read before detaching: afterwards the world pose would be worked out without the old parent.
  Vector3 p = position(), s = lossyScale();
  Quaternion r = rotation();
  detachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(p);
    setRotation(r);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // A world scale of 3 under a parent scale of 2 becomes 1.5 locally; a parent axis near zero
    // leaves the value undivided.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    localScale_ = {div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)};
  }
  // Needed when a root is attached with its local values kept, as nothing above has marked it
  // then.
  markDirty();
  object_.onParentChanged();
  return true;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

size_t Transform::GetSiblingIndex() const {
  if (!parent_) return object_.rootIndex();
  auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts the siblings without this one and is capped at the end: moving A to 1 in A, B,
// C gives B, A, C. Roots are left alone.
void Transform::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(std::min(index, sib.size())), this);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view head = nameOrPath.substr(0, slash);
    // Goes on to the next child of the same name when the rest of the path fails under the first.
    for (Transform* c : children_)
      if (c->object_.name() == head)
        if (Transform* t = c->Find(nameOrPath.substr(slash + 1))) return t;
    return nullptr;
  }
  for (Transform* c : children_) {
    if (c->object_.name() == nameOrPath) return c;
    if (Transform* t = c->Find(nameOrPath)) return t;
  }
  return nullptr;
}

}  // namespace engine
