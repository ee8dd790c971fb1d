#include "scenes/VehicleTemplates.h"

#include "scenes/ModelParts.h"

namespace scenes {
namespace {

struct Proportions {
  engine::Vector3 bodySize;
  float bodyHeight;
  float wheelSize;
  float halfTrack;
  float halfBase;
  bool cabin;
};

Proportions Of(VehicleKind kind) {
  switch (kind) {
    case VehicleKind::MonsterTruck: return {{2.2f, 0.8f, 4.2f}, 1.6f, 1.5f, 1.3f, 1.4f, true};
    case VehicleKind::Bike: return {{0.3f, 0.5f, 1.6f}, 0.7f, 0.7f, 0.f, 0.7f, false};
    case VehicleKind::Car: break;
  }
  return {{1.9f, 0.6f, 4.f}, 0.6f, 0.7f, 0.95f, 1.3f, true};
}

}  // namespace

engine::SceneObject& MakeVehicleModel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                      VehicleKind kind, engine::Color body) {
  const Proportions p = Of(kind);
  engine::SceneObject& root = scene.CreateObject(name, parent);
  Part(scene, root, "Body", engine::PrimitiveShape::Box, {0, p.bodyHeight, 0}, p.bodySize, body);
  if (p.cabin)
    Part(scene, root, "Cabin", engine::PrimitiveShape::Box, {0, p.bodyHeight + p.bodySize.y * 0.9f, -0.2f},
         {p.bodySize.x * 0.85f, p.bodySize.y * 0.8f, p.bodySize.z * 0.45f}, {0.15f, 0.2f, 0.25f, 1});
  const engine::Color tyre{0.08f, 0.08f, 0.08f, 1};
  const engine::Vector3 wheel{p.wheelSize, kind == VehicleKind::Bike ? 0.12f : 0.3f, p.wheelSize};
  const float y = p.wheelSize / 2;
  if (kind == VehicleKind::Bike) {
    Part(scene, root, "WheelFront", engine::PrimitiveShape::Cylinder, {0, y, p.halfBase}, wheel, tyre, {0, 0, 90});
    Part(scene, root, "WheelRear", engine::PrimitiveShape::Cylinder, {0, y, -p.halfBase}, wheel, tyre, {0, 0, 90});
  } else {
    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
      const float x = (i % 2 == 0 ? -1.f : 1.f) * p.halfTrack;
      const float z = (i < 2 ? 1.f : -1.f) * p.halfBase;
      Part(scene, root, names[i], engine::PrimitiveShape::Cylinder, {x, y, z}, wheel, tyre, {0, 0, 90});
    }
  }
  return root;
}

}  // namespace scenes
