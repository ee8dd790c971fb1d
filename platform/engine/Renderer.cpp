/*
 * Gives renderers their own materials on demand and computes boxes around them. The concrete type
 * supplies a local box, whose corners go through the transforms, and the lowest and highest
 * results form the new box. The searches start from an inverted infinite box, so the first corner
 * sets both ends.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"

namespace engine {

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Works on the low and high corners, then converts back: x spans 0 to 2 and 4 to 6 give centre 3
// and extent 3. A default box counts as a point at the origin, so growing from one includes the
// origin.
void Bounds::Encapsulate(const Bounds& o) {
  const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  const Vector3 lo{std::min(a0.x, b0.x), std::min(a0.y, b0.y), std::min(a0.z, b0.z)};
  const Vector3 hi{std::max(a1.x, b1.x), std::max(a1.y, b1.y), std::max(a1.z, b1.z)};
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  // The new material belongs to others too, so the next material() call must copy again.
  ownsInstance_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!ownsInstance_) {
    if (material_) {
      auto copy = std::make_shared<Material>(*material_);
      copy->setName(material_->name() + " (Instance)");
      // The copy takes the place of the shared pointer, so sharedMaterial() returns this instance
      // from now on.
      material_ = std::move(copy);
    } else {
      material_ = Material::Create("Default-Material (Instance)");
    }
    ownsInstance_ = true;
  }
  return material_;
}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

void Grow(Vector3 p, Vector3& lo, Vector3& hi) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

// The corners of `r`'s local box through its transform, and back into `space` when one is given.
void GrowByCorners(const Renderer& r, const Transform* space, Vector3& lo, Vector3& hi) {
  const Bounds local = r.localBounds();
  const Transform& t = r.transform();
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks the sign on one axis: 5, binary 101, gives +x, -y, +z. All eight
    // are needed because rotation can make any of them the extreme.
    Vector3 offset{corner & 1 ? local.extents.x : -local.extents.x, corner & 2 ? local.extents.y : -local.extents.y,
                   corner & 4 ? local.extents.z : -local.extents.z};
    const Vector3 p = t.TransformPoint(local.center + offset);
    Grow(space ? space->InverseTransformPoint(p) : p, lo, hi);
  }
}

}  // namespace

Bounds Renderer::bounds() const {
  Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  GrowByCorners(*this, nullptr, lo, hi);
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds Renderer::boundsIn(const Transform& space) const {
  Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  GrowByCorners(*this, &space, lo, hi);
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds HierarchyBounds(const Transform& root) {
  Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  for (const Renderer* r : root.object().GetComponentsInChildren<Renderer>())
    if (r->enabled()) GrowByCorners(*r, &root, lo, hi);
  // No corner was added, so lo is still infinite; going on would add opposite infinities and give
  // a NaN centre.
  if (lo.x > hi.x) return {};
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds MeshRenderer::localBounds() const {
  switch (shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Sphere:
      return {{}, {0.5f, 0.5f, 0.5f}};
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
      // Extents are half sizes, so 1 in y stands for a height of 2.
      return {{}, {0.5f, 1.f, 0.5f}};
    case PrimitiveShape::Plane:
      return {{}, {5.f, 0.f, 5.f}};
  }
  return {};
}

}  // namespace engine
