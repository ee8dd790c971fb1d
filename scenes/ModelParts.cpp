/*
 * Creates a primitive object under a parent and sets its place, scale, turn and material in one
 * call; the colour version makes a material first and passes it to the version that builds the
 * part.
 */
#include "scenes/ModelParts.h"

#include "platform/engine/Material.h"

namespace scenes {

engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::PrimitiveShape shape, engine::Vector3 position, engine::Vector3 scale,
                          engine::Color color, engine::Vector3 euler) {
  auto m = engine::Material::Create(name);
  m->setColor(color);
  return Part(scene, parent, name, shape, position, scale, std::move(m), euler);
}

engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::PrimitiveShape shape, engine::Vector3 position, engine::Vector3 scale,
                          std::shared_ptr<engine::Material> material, engine::Vector3 euler) {
  // The part is parented when it is created, so the local setters below work in the parent's
  // space: a part at {0, 1, 0} under an unscaled, unturned parent at height 2 ends up at height 3.
  engine::SceneObject& o = scene.CreateObject(name, &parent.transform());
  o.transform().setLocalPosition(position);
  o.transform().setLocalScale(scale);
  o.transform().setLocalEulerAngles(euler);
  auto* r = o.AddComponent<engine::MeshRenderer>();
  r->shape = shape;
  r->setSharedMaterial(std::move(material));
  return o;
}

}  // namespace scenes
