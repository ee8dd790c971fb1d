#include "scenes/CityBlock.h"

#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ModelParts.h"

namespace scenes {

engine::SceneObject& MakeCityBlock(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                   engine::Vector3 base, engine::Vector3 size, engine::Color facade, float facing) {
  const float height = size.y;
  engine::SceneObject& b = Part(scene, parent, name, engine::PrimitiveShape::Box, base + engine::Vector3{0, height / 2, 0},
                                size, facade, {0, facing, 0});
  b.AddComponent<engine::BoxCollider>();
  b.setLayer(engine::Layers::Building);
  for (float y = 3; y < height - 1; y += 4)
    Part(scene, b, "Windows", engine::PrimitiveShape::Box, {-0.51f, (y - height / 2) / height, 0},
         {0.02f, 1.6f / height, 0.8f}, {0.15f, 0.2f, 0.3f, 1});
  return b;
}

}  // namespace scenes
