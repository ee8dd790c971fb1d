/*
 * Provides the common start of a scene: a camera with its sunlight and, for a plain shell, a green
 * ground and a canvas showing the title.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildShell(engine::Scene& scene, const std::string& title) {
  // MakeMainCamera sets the position but no direction, so the aim is given here: from 2 up and 10
  // back, looking at the origin tilts the view down by about 11 degrees.
  MakeMainCamera(scene, {0, 2, -10}).transform().LookAt({0, 0, 0});
  engine::SceneObject& ground = scene.CreateObject("Ground");
  ground.transform().setLocalScale({20, 1, 20});
  auto* r = ground.AddComponent<engine::MeshRenderer>();
  r->shape = engine::PrimitiveShape::Plane;
  auto m = engine::Material::Create("Ground");
  m->SetColor("_Color", {0.3f, 0.5f, 0.3f, 1});
  r->setSharedMaterial(m);
  engine::SceneObject& canvas = MakeCanvas(scene, title + "Canvas");
  MakeText(scene, canvas, "Title", Centered(0, 200, 800, 100), title, 48);
}

engine::SceneObject& MakeMainCamera(engine::Scene& scene, engine::Vector3 position) {
  engine::SceneObject& cam = scene.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(position);
  cam.AddComponent<engine::Camera>()->setFieldOfView(60.f);
  // The light is an object of its own and not a child of the camera, so moving or aiming the
  // returned camera leaves the light's direction alone.
  engine::SceneObject& sun = scene.CreateObject("Directional Light");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>()->type = engine::Light::Type::Directional;
  return cam;
}

}  // namespace scenes
