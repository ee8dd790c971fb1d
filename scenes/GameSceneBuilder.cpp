#include "flow/FirstSessionStats.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "scenes/GameDistrict.h"
#include "scenes/GameHud.h"
#include "scenes/Playground.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void BuildGame(engine::Scene& scene) {
  // A run started here, past the splash, stores the first session's settings as the splash would.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();
  MakeMainCamera(scene, {0, 3, -10}).transform().LookAt({0, 0, 0});
  engine::SceneObject& ground = scene.CreateObject("Ground");
  ground.transform().setLocalScale({50, 1, 50});
  auto* r = ground.AddComponent<engine::MeshRenderer>();
  r->shape = engine::PrimitiveShape::Plane;
  auto m = engine::Material::Create("Ground");
  m->SetColor("_Color", {0.35f, 0.38f, 0.35f, 1});
  r->setSharedMaterial(m);
  BuildOnFootPlayground(scene);
  BuildGameDistrict(scene);
  engine::Light* sun = nullptr;
  for (engine::SceneObject* o : scene.roots())
    if (o->name() == "Directional Light") sun = o->GetComponent<engine::Light>();
  if (sun) sun->shadows = engine::Light::Shadows::Hard;

  engine::SceneObject* player = nullptr;
  for (engine::SceneObject* o : scene.roots())
    if (o->CompareTag("Player")) player = o;
  BuildGameHud(scene, {.sun = sun, .player = player, .streets = {}});

  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Gameplay, true);
}

}  // namespace scenes
