/*
 * Keeps a collider's entry in the physics world in step with the component. Enabling adds the
 * proxy, disabling removes it, and shape or trigger changes update it only while it has a world.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

float SanitizeExtent(float v) { return std::isfinite(v) ? std::fabs(v) : 0.f; }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  // A trigger and a solid collider live in different places in the world: enter it anew.
  if (proxy_ && proxy_->world) {
    PhysicsWorld::Impl& w = *proxy_->world;
    w.Remove(*proxy_);
    w.Add(*proxy_);
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  return proxy_ && proxy_->world && proxy_->body ? &proxy_->body->rb : nullptr;
}

Bounds Collider::bounds() const {
  if (!proxy_ || !proxy_->world) return {transform().position(), Vector3::zero()};
  btVector3 lo, hi;
  proxy_->shape->getAabb(proxy_->worldTransform(), lo, hi);
  // The second value is half the size: corners (0, 0, 0) and (2, 4, 2) give centre (1, 2, 1) and
  // extents (1, 2, 1).
  return {FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

void Collider::OnEnabled() {
  // Made on first enable and reused afterwards.
  if (!proxy_) proxy_ = std::make_unique<ColliderProxy>(*this);
  PhysicsWorld::Get().impl().Add(*proxy_);
}

void Collider::OnDisabled() {
  if (proxy_ && proxy_->world) proxy_->world->Remove(*proxy_);
}

void Collider::shapeChanged() {
  if (proxy_ && proxy_->world) proxy_->world->RebuildShape(*proxy_);
}

}  // namespace engine
