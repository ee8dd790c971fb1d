#pragma once
// What draws an object: a renderer with a shared material and its bounds. The window
// draws enabled renderers of active objects; headless runs keep them as state.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Material;

/// An axis-aligned box: its centre and half its size.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  /// True for a point inside or on the box.
  bool Contains(Vector3 p) const;
  /// Grows the box to hold `o` too.
  void Encapsulate(const Bounds& o);
};

class Renderer : public Component {
 public:
  /// The material shared with every other holder; changing it changes them all.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m);
  /// This renderer's own material: the first call replaces the shared one by a copy
  /// named "<name> (Instance)" (or a fresh "Default-Material (Instance)" when there is none).
  const std::shared_ptr<Material>& material();
  /// The bounds in the object's own space.
  virtual Bounds localBounds() const = 0;
  /// The world-space box around the local bounds, through the object's position, rotation and scale.
  Bounds bounds() const;
  /// The same box in `space`'s own frame (axis-aligned there), e.g. a vehicle's parts in the vehicle's frame.
  Bounds boundsIn(const Transform& space) const;

 private:
  std::shared_ptr<Material> material_;
  bool ownsInstance_ = false;
};

/// The box, in `root`'s own frame, around every enabled renderer on root's active hierarchy;
/// centre and extents 0 when there is none.
Bounds HierarchyBounds(const Transform& root);

/// The primitive meshes: a unit box, a sphere of diameter 1, a capsule and a cylinder
/// 2 high and 1 across (both along y), and a 10 x 10 plane facing up.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane };

/// Draws a primitive shape.
class MeshRenderer final : public Renderer {
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  Bounds localBounds() const override;
};

}  // namespace engine
