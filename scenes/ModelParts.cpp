#include "scenes/ModelParts.h"

#include "platform/engine/Material.h"

namespace scenes {

engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::PrimitiveShape shape, engine::Vector3 position, engine::Vector3 scale,
                          engine::Color color, engine::Vector3 euler) {
  engine::SceneObject& o = scene.CreateObject(name, &parent.transform());
  o.transform().setLocalPosition(position);
  o.transform().setLocalScale(scale);
  o.transform().setLocalEulerAngles(euler);
  auto* r = o.AddComponent<engine::MeshRenderer>();
  r->shape = shape;
  auto m = engine::Material::Create(name);
  m->setColor(color);
  r->setSharedMaterial(m);
  return o;
}

}  // namespace scenes
