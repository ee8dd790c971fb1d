/*
 * Assembles the playable open-world scene in dependency order: the city gives the spots, the start
 * spot places the camera and the player, the HUD is built for that player and the sun, and the
 * world's components are then wired to all of them. Device quality settings are added last.
 */
#include "flow/FirstSessionStats.h"
#include "platform/engine/Light.h"
#include "scenes/CityBuilder.h"
#include "scenes/CityLayout.h"
#include "scenes/GameDistrict.h"
#include "scenes/GameHud.h"
#include "scenes/GameWorld.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/Playground.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void BuildGame(engine::Scene& scene) {
  // A run started here, past the splash, stores the first session's settings as the splash would.
  scene.CreateObject("FirstSessionStats").AddComponent<flow::FirstSessionStats>();
  const CitySpots city = BuildCity(scene, kGameCitySeed);
  engine::Transform& start = *city.initialPosition;
  // The offset is in the start spot's own axes, so the camera stands ten units behind it whichever
  // way it is turned.
  engine::SceneObject& camera = MakeMainCamera(scene, start.TransformPoint({0, 3, -10}));
  camera.transform().LookAt(start.position());
  BuildOnFootPlayground(scene, CityLayout::kYardOrigin);
  BuildGameDistrict(scene, CityLayout::kYardOrigin);
  engine::SceneObject& player =
      MakePlayer(scene, start.position(), {{0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}});
  player.transform().setRotation(start.rotation());
  AddThirdPersonCamera(camera, player.transform());
  // Looked up by name among the root objects; with no such light the pointer stays null and
  // reaches the HUD as null.
  engine::Light* sun = nullptr;
  for (engine::SceneObject* o : scene.roots())
    if (o->name() == "Directional Light") sun = o->GetComponent<engine::Light>();
  if (sun) sun->shadows = engine::Light::Shadows::Hard;

  const GameHud hud = BuildGameHud(scene, {.sun = sun, .player = &player, .streets = CityLayout::CityStreetRects()});
  BuildGameWorld(scene, city, hud, player, camera);

  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Gameplay, true);
}

}  // namespace scenes
