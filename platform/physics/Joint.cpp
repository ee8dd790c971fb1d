/*
 * Builds a Bullet six-degree-of-freedom constraint between two bodies, or between a body and the
 * world, and takes it down again. OnPhysicsStep retries tryForm while no constraint exists;
 * tryForm expresses the joint's frame in each body's centre-of-mass frame and records the owning
 * body in formedOwn_. Every way of letting go runs through release, which reaches the world
 * through that record, so it must run while the body still has its world.
 */
#include "platform/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Marks the constraints that belong to a Joint.
constexpr int kJointConstraint = 0x4A4F;

btVector3 Radians(Vector3 deg) { return ToBt(deg * Mathf::Deg2Rad); }

// The joint's frame in an object's frame: origin at the anchor, columns x, y, z.
btTransform JointFrame(Vector3 anchor, Quaternion turn, Vector3 axis, Vector3 secondary) {
  Vector3 x = axis.normalized();
  // A unit vector has squared length 1, so less than 0.5 means the axis was too short to
  // normalize.
  if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
  Vector3 z = Vector3::Cross(x, secondary).normalized();
  // Reached when the secondary axis is parallel to x. With both at (0,1,0), x.y is 1, so right is
  // crossed instead, giving z = (0,0,-1) and y = (1,0,0).
  if (z.sqrMagnitude() < 0.5f) z = Vector3::Cross(x, std::abs(x.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
  Vector3 y = Vector3::Cross(z, x);
  btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  return btTransform(ToBt(turn), ToBt(anchor)) * btTransform(basis);
}

// From an object's frame to its body's centre-of-mass frame.
btTransform InBody(const BodyProxy& b, const btTransform& inObject) {
  // Bullet places a body's origin at its centre of mass: an anchor at height 1 with the centre at
  // 0.4 becomes 0.6.
  return btTransform(btQuaternion::getIdentity(), -b.com) * inObject;
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() { release(); }

void Joint::Reconnect() {
  release();
  if (runnableFlag()) tryForm();
}

void Joint::OnDisabled() { release(); }
void Joint::OnPhysicsStep() {
  if (!constraint_) tryForm();
}

void Joint::tryForm() {
  if (constraint_) return;
  auto* own = GetComponent<Rigidbody>();
  if (!own || !own->proxy_ || !own->proxy_->world) return;
  BodyProxy& a = *own->proxy_;
  Rigidbody* other = connectedBody.get();
  BodyProxy* b = nullptr;
  if (!other && formedWithBody_) return;
  if (other) {
    if (!other->proxy_ || !other->proxy_->world || other == own) return;
    b = other->proxy_.get();
  }
  Vector3 ownPosition;
  Quaternion ownRotation;
  a.ObjectPose(ownPosition, ownRotation);
  if (autoConfigureConnectedAnchor) {
    Vector3 basePosition;
    Quaternion baseRotation;
    if (b) b->ObjectPose(basePosition, baseRotation);
    Quaternion toBase = Quaternion::Inverse(baseRotation);
    // With this object at (2,0,0), the base at (5,0,0), neither turned, and anchor (0,1,0), this
    // gives (-3,1,0). Clearing the flag below makes later forming reuse this rest pose.
    connectedAnchor = toBase * (ownPosition + ownRotation * anchor - basePosition);
    connectedRotation = toBase * ownRotation;
    autoConfigureConnectedAnchor = false;
  }
  btTransform ownFrame = InBody(a, JointFrame(anchor, Quaternion::identity(), axis, secondaryAxis));
  btTransform baseFrame = JointFrame(connectedAnchor, connectedRotation, axis, secondaryAxis);
  if (b) baseFrame = InBody(*b, baseFrame);
  btRigidBody& base = b ? *b->body : btTypedConstraint::getFixedBody();
  // Bullet measures the first body's turn in the second's frame.
  constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, base, ownFrame, baseFrame);
  constraint_->setUserConstraintType(kJointConstraint);
  constraint_->setUserConstraintPtr(this);
  constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
  constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
  constraint_->setAngularLowerLimit(Radians(angularLowerLimit));
  constraint_->setAngularUpperLimit(Radians(angularUpperLimit));
  // Bullet's second argument disables collisions between the linked bodies, hence the negation.
  a.world->world.addConstraint(constraint_.get(), !enableCollision);
  // A sleeping body would not respond to the new constraint until something woke it.
  a.body->activate(true);
  if (b) b->body->activate(true);
  formedOwn_ = &a;
  formedWithBody_ = formedWithBody_ || b;
}

void Joint::release() {
  if (!constraint_) return;
  // The world keeps a raw pointer, so the constraint is removed there before it is destroyed.
  formedOwn_->world->world.removeConstraint(constraint_.get());
  constraint_.reset();
  formedOwn_ = nullptr;
}

void Joint::BodyLeaving(BodyProxy& body) {
  // Releasing a joint removes its entry from this list, so walking backwards keeps the remaining
  // indices valid.
  for (int i = body.body->getNumConstraintRefs() - 1; i >= 0; --i) {
    btTypedConstraint* c = body.body->getConstraintRef(i);
    if (c->getUserConstraintType() == kJointConstraint) static_cast<Joint*>(c->getUserConstraintPtr())->release();
  }
}

}  // namespace engine
