#pragma once
// A shape on a scene object. With a Rigidbody on its object or a parent it moves with
// that body (several colliders make one compound body); without one it is static.
// Triggers report overlaps and never push. The collider's id() orders every report.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

/// One of the three primitive shapes, in its object's space (scaled by the object's scale).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center;
  /// Box only: full size along each axis.
  Vector3 size;
  /// Sphere and capsule.
  float radius = 0;
  /// Capsule only: end to end, caps included.
  float height = 0;
  /// Capsule only: 0 along x, 1 along y, 2 along z.
  int direction = 1;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// A trigger reports enter, stay and exit and lets bodies pass.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  /// The body that moves this collider, or nullptr for a static collider or one not in the world.
  Rigidbody* attachedRigidbody() const;
  /// The world-space box around the collider where the world last placed it; zero-sized at
  /// the object's position while the collider is not in the world.
  Bounds bounds() const;
  /// The shape this collider describes.
  virtual ColliderShape shape() const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  /// Rebuilds the shape in the world; derived setters call it.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  std::unique_ptr<ColliderProxy> proxy_;
};

/// Keeps a shape dimension usable: negative becomes positive, NaN and infinity become 0.
float SanitizeExtent(float v);

}  // namespace engine
