/*
 * Applies game code's reads and changes of a body to Bullet while its proxy is in the world, and
 * to plain fields or the transform while it is not. Nearly every method first tests `proxy_` and
 * `proxy_->world` to pick the side. Setters that give a body motion drop non-finite input before
 * it can reach Bullet, and those acting on the live body wake it first. Enabling puts the proxy
 * into the world and disabling takes it out again.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Infinity and NaN become 0 just as negatives do, so an infinite drag means no drag rather than a
// full stop.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.f; }
bool Zero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares BodyProxy,
// and `unique_ptr` needs the complete type to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float kg) {
  // `std::clamp` would let NaN through, so it is refused first; 0 becomes 1e-7 and infinity 1e9.
  if (std::isnan(kg)) return;
  mass_ = std::clamp(kg, 1e-7f, 1e9f);
  if (proxy_ && proxy_->world) proxy_->ApplyMassAndFlags();
}

Vector3 Rigidbody::velocity() const {
  return proxy_ && proxy_->world ? FromBt(proxy_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
  if (kinematic_ || !Finite(v)) return;
  if (proxy_ && proxy_->world) {
    proxy_->Wake();
    // Bullet's velocity setter does not apply the linear factor itself, so the product here zeroes
    // the axes whose factor is 0.
    proxy_->body->setLinearVelocity(ToBt(v) * proxy_->body->getLinearFactor());
  } else
    velocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
  return proxy_ && proxy_->world ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (kinematic_ || !Finite(w)) return;
  if (proxy_ && proxy_->world) {
    proxy_->Wake();
    proxy_->body->setAngularVelocity(ToBt(w) * proxy_->body->getAngularFactor());
  } else
    angularVelocity_ = w;
}

void Rigidbody::setIsKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  // Either way the body starts still: a kinematic body's velocity is derived from its moves.
  velocity_ = angularVelocity_ = Vector3::zero();
  if (!proxy_ || !proxy_->world) return;
  proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
  proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
  proxy_->world->RebuildBody(*proxy_);
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  if (proxy_ && proxy_->world) proxy_->ApplyMassAndFlags();
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  // Masking drops bits that name no axis: a raw value of 1 ends up as None.
  constraints_ = c & RigidbodyConstraints::FreezeAll;
  if (proxy_ && proxy_->world) proxy_->ApplyMassAndFlags();
}

void Rigidbody::setDrag(float d) { drag_ = NonNegative(d); }
void Rigidbody::setAngularDrag(float d) { angularDrag_ = NonNegative(d); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // A zero push changes nothing, so it leaves a sleeping body asleep.
  if (kinematic_ || !Finite(force) || Zero(force) || !proxy_ || !proxy_->world) return;
  proxy_->Wake();
  btRigidBody& b = *proxy_->body;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides forces by mass, so multiplying first cancels it: 10 on a 2 kg body is
      // applied as 20 N and still gives 10 m/s².
      b.applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (kinematic_ || !Finite(torque) || Zero(torque) || !proxy_ || !proxy_->world) return;
  proxy_->Wake();
  btRigidBody& b = *proxy_->body;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Summed on the proxy rather than passed to `applyTorque`, which would scale it by the
      // body's inertia.
      proxy_->angularAcceleration += t;
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
      break;
  }
}

void Rigidbody::MovePosition(Vector3 p) {
  if (!Finite(p)) return;
  if (!proxy_ || !proxy_->world) {
    transform().setPosition(p);
    return;
  }
  proxy_->Wake();
  // Only records the target; a second call before it is consumed replaces the first.
  proxy_->movePending = true;
  proxy_->moveTarget = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!Finite(q)) return;
  q = q.normalized();
  if (!proxy_ || !proxy_->world) {
    transform().setRotation(q);
    return;
  }
  proxy_->Wake();
  proxy_->rotatePending = true;
  proxy_->rotateTarget = q;
}

void Rigidbody::Sleep() {
  if (kinematic_ || !proxy_ || !proxy_->world) return;
  btRigidBody& b = *proxy_->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  // Pushes gathered before the call are dropped too, or they would act once the body wakes.
  b.clearForces();
  proxy_->angularAcceleration.setZero();
  proxy_->SetAsleep(true);
}

void Rigidbody::WakeUp() {
  if (proxy_ && proxy_->world) proxy_->Wake();
}

bool Rigidbody::IsSleeping() const { return proxy_ && proxy_->world && proxy_->asleep(); }

Vector3 Rigidbody::position() const {
  if (!proxy_ || !proxy_->world) return transform().position();
  Vector3 p;
  Quaternion q;
  // Bullet tracks the centre of mass, so the pose is converted back to the object's origin.
  proxy_->ObjectPose(p, q);
  return p;
}

Quaternion Rigidbody::rotation() const {
  if (!proxy_ || !proxy_->world) return transform().rotation();
  Vector3 p;
  Quaternion q;
  proxy_->ObjectPose(p, q);
  return q;
}

void Rigidbody::setPosition(Vector3 p) {
  if (!Finite(p)) return;
  transform().setPosition(p);
  if (!proxy_ || !proxy_->world) return;
  // Recording the new pose as seen keeps the next sync from taking this move for one made by game
  // code.
  proxy_->seen = SeenPose::Of(transform());
  proxy_->Teleport(proxy_->seen.position, proxy_->seen.rotation);
}

void Rigidbody::setRotation(Quaternion q) {
  if (!Finite(q)) return;
  transform().setRotation(q);
  if (!proxy_ || !proxy_->world) return;
  proxy_->seen = SeenPose::Of(transform());
  proxy_->Teleport(proxy_->seen.position, proxy_->seen.rotation);
}

void Rigidbody::OnEnabled() {
  // The proxy is made on the first enable and reused afterwards.
  if (!proxy_) proxy_ = std::make_unique<BodyProxy>(*this);
  PhysicsWorld::Get().impl().Add(*proxy_);
}

void Rigidbody::OnDisabled() {
  if (!proxy_ || !proxy_->world) return;
  // Joints are told first, while the proxy is still in its world.
  Joint::BodyLeaving(*proxy_);
  proxy_->world->Remove(*proxy_);
}

}  // namespace engine
