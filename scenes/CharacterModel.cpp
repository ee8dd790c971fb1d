#include "scenes/CharacterModel.h"

#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"

namespace scenes {

engine::SceneObject& MakeCharacterModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                        engine::Color outfit, engine::Color skin) {
  engine::SceneObject& root = scene.CreateObject(name, parent);
  const engine::Color trousers{outfit.r * 0.5f, outfit.g * 0.5f, outfit.b * 0.5f, 1};
  Part(scene, root, "LegL", engine::PrimitiveShape::Capsule, {-0.15f, 0.45f, 0}, {0.22f, 0.45f, 0.22f}, trousers);
  Part(scene, root, "LegR", engine::PrimitiveShape::Capsule, {0.15f, 0.45f, 0}, {0.22f, 0.45f, 0.22f}, trousers);
  Part(scene, root, "Torso", engine::PrimitiveShape::Box, {0, 1.2f, 0}, {0.6f, 0.7f, 0.3f}, outfit);
  Part(scene, root, "ArmL", engine::PrimitiveShape::Capsule, {-0.42f, 1.15f, 0}, {0.16f, 0.4f, 0.16f}, outfit);
  Part(scene, root, "ArmR", engine::PrimitiveShape::Capsule, {0.42f, 1.15f, 0}, {0.16f, 0.4f, 0.16f}, outfit);
  Part(scene, root, "Head", engine::PrimitiveShape::Sphere, {0, 1.75f, 0}, {0.35f, 0.35f, 0.35f}, skin);
  auto* c = root.AddComponent<engine::BoxCollider>();
  c->setCenter({0, 1.f, 0});
  c->setSize({0.9f, 2.f, 0.5f});
  return root;
}

}  // namespace scenes
