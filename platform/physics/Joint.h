#pragma once
// A joint holding the body on its object to a connected body (or to the world where it formed):
// the anchors stay together and the relative turn stays within limits about the joint's three
// axes (x = `axis`, y = `secondaryAxis`, z = their cross product). It forms once both bodies
// are in the world, in its physics-step hook (frame step 4, before the world step; fields set
// after adding it count), then acts inside the world step with the contacts. It lets go while
// either body is out of the world and forms again at its rest anchors when both are back.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class Rigidbody;
struct BodyProxy;

class Joint final : public Component {
 public:
  Joint();
  ~Joint() override;

  /// The other body; empty joins the body to the world, but a joint that has formed with a
  /// body waits for one (its anchors are in that body's frame).
  Ref<Rigidbody> connectedBody;
  /// The joint point in this object's frame.
  Vector3 anchor;
  /// The joint's x and y axes in this object's frame.
  Vector3 axis{1, 0, 0};
  Vector3 secondaryAxis{0, 1, 0};
  /// When set, the connected anchor and rest turn are taken from the poses where the joint
  /// first forms; otherwise from the two fields below.
  bool autoConfigureConnectedAnchor = true;
  /// The joint point in the connected object's frame (the world's without a connected body).
  Vector3 connectedAnchor;
  /// This object's turn in the connected object's frame at rest (zero joint angles).
  Quaternion connectedRotation;
  /// Degrees about x, y, z away from rest: equal limits lock an axis, lower above upper frees
  /// it; y stays within (-90, 90).
  Vector3 angularLowerLimit;
  Vector3 angularUpperLimit;
  /// The two bodies collide with each other; false unless set.
  bool enableCollision = false;

  /// Both bodies are in the world and held together.
  bool isFormed() const { return constraint_ != nullptr; }
  /// Lets go and forms again with the current fields.
  void Reconnect();

  void OnDisabled() override;
  void OnPhysicsStep() override;

 private:
  friend class Rigidbody;
  /// A body leaves the world: every joint holding it lets go first.
  static void BodyLeaving(BodyProxy& body);
  void tryForm();
  void release();
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
  BodyProxy* formedOwn_ = nullptr;  // the body on this object while formed
  bool formedWithBody_ = false;
};

}  // namespace engine
