/*
 * Builds a building as one box scaled to its full size, with thin decorative boxes hung on it as
 * children. The collider and the Building layer are set here on the main box alone. The overload
 * taking a colour makes three materials and passes them to the one taking a BuildingLook, which
 * places the parts.
 */
#include "scenes/CityBlock.h"

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"

namespace scenes {

using engine::PrimitiveShape;
using engine::Vector3;

namespace {
constexpr float kFloor = 4, kPier = 0.6f;
}  // namespace

engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Vector3 base, Vector3 size, const BuildingLook& look, float facing) {
  const float w = size.x, h = size.y, d = size.z;
  engine::SceneObject& b =
      Part(scene, parent, name, PrimitiveShape::Box, base + Vector3{0, h / 2, 0}, size, look.facade, {0, facing, 0});
  b.AddComponent<engine::BoxCollider>();
  b.setLayer(engine::Layers::Building);
  // The parts sit in the block's unit space: metres are divided by the block's size.
  const auto part = [&](const char* what, const std::shared_ptr<engine::Material>& m, Vector3 centre, Vector3 metres) {
    // Heights come in measured from the ground but the block's origin is its middle, hence the
    // half: y 6 in a 12 m block becomes 0.
    Part(scene, b, what, PrimitiveShape::Box, {centre.x / w, centre.y / h - 0.5f, centre.z / d},
         {metres.x / w, metres.y / h, metres.z / d}, m);
  };
  // Each band wraps all four faces: one part a floor.
  part("ShopFront", look.glass, {0, 1.6f, 0}, {w + 0.1f, 2.4f, d + 0.1f});
  // Starts above the shop front and stops short of the roof edge: a 12 m block gets bands centred
  // at 6 and 10.
  for (float y = kFloor + 2; y + 1 < h - 0.5f; y += kFloor)
    part("Windows", look.glass, {0, y, 0}, {w + 0.1f, 1.8f, d + 0.1f});
  // Piers through the block, standing out of both faces they cross.
  for (float t : {-0.25f, 0.f, 0.25f}) {
    // Stands out 0.1 m per face against the glass's 0.05 m, so it covers the bands it crosses.
    part("Pier", look.facade, {t * w, h / 2, 0}, {kPier, h - 0.4f, d + 0.2f});
    part("Pier", look.facade, {0, h / 2, t * d}, {w + 0.2f, h - 0.4f, kPier});
  }
  part("RoofEdge", look.trim, {0, h, 0}, {w + 0.4f, 0.6f, d + 0.4f});
  return b;
}

engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   Vector3 base, Vector3 size, engine::Color facade, float facing) {
  BuildingLook look;
  look.facade = engine::Material::Create(name);
  look.facade->setColor(facade);
  look.glass = engine::Material::Create("Glass");
  look.glass->setColor(kGlassColor);
  look.trim = engine::Material::Create("Trim");
  look.trim->setColor(kTrimColor);
  return MakeCityBlock(scene, parent, name, base, size, look, facing);
}

}  // namespace scenes
